#!/usr/bin/env bash
# The current service (ServAtual, TurnosServAtual, FolgaServAtual) is written by one unit only,
# data/ServicoAtual.cpp: TornarServicoAtual, and the putting back of a failed operation. Every
# other source of the program reads it or is given the service it works on. (The suites and the
# benchmarks lay their settings out by hand and are not checked.) No rule of src/rules reads it,
# nor names the schedule window's counters grid SGResSv: a rule is given the counters it works on.
set -euo pipefail
cd "$(dirname "$0")/.."
variaveis='(ServAtual|TurnosServAtual|FolgaServAtual)'
escritas=$(grep -rnE "(\b${variaveis}\s*([-+*/]?=[^=]|\+\+|--))|((\+\+|--)\s*${variaveis}\b)|((^|[^&])&\s*${variaveis}\b)" src \
    --include='*.cpp' --include='*.h' |
    grep -v '^src/data/ServicoAtual\.cpp:' |
    grep -vE "^src/data/UGlobal\.cpp:[0-9]+:int ${variaveis} = [0-9]+;$" || true)
if [[ -n "$escritas" ]]; then
    echo "O serviço atual é escrito fora de data/ServicoAtual.cpp (use TornarServicoAtual):" >&2
    echo "$escritas" >&2
    exit 1
fi
# The rules are given the service they work on: none reads the current service.
leituras=$(grep -rnE "\b${variaveis}\b" src/rules --include='*.cpp' --include='*.h' |
    grep -vE '^[^:]+:[0-9]+:\s*//' || true)
if [[ -n "$leituras" ]]; then
    echo "Uma regra de src/rules lê o serviço atual (receba o serviço como parâmetro):" >&2
    echo "$leituras" >&2
    exit 1
fi
# The rules are given the counters grid they work on: none names the schedule window's.
contadores=$(grep -rnw 'SGResSv' src/rules --include='*.cpp' --include='*.h' || true)
if [[ -n "$contadores" ]]; then
    echo "Uma regra de src/rules usa a grade SGResSv (receba os contadores como parâmetro):" >&2
    echo "$contadores" >&2
    exit 1
fi
