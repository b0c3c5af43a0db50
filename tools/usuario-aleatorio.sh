#!/usr/bin/env bash
# The long run of the random user: SESSOES sessions of ACOES actions each (seeds PRIMEIRA,
# PRIMEIRA+1, ...), each a fresh start of the program on a copy of a fixture, ended by sair and
# the check of the data files. Prints the figures; a failing session keeps its output and the
# script it ran (a script the runner runs the same again) in PASTA.
#   tools/usuario-aleatorio.sh [--build DIR] [SESSOES [ACOES [PRIMEIRA [PASTA]]]]
set -uo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = "--build" ]; then build=$2; shift 2; fi
sessoes=${1:-200}
acoes=${2:-500}
primeira=${3:-1}
pasta=$(realpath -m "${4:-$build/usuario-aleatorio}")
runner=$(realpath "$build/tests/roteiro/velmora-roteiro")
export QT_QPA_PLATFORM=offscreen
mkdir -p "$pasta"
cd "$pasta"
total=0
falhas=0
inicio=$(date +%s)
for ((s = primeira; s < primeira + sessoes; ++s)); do
    saida=$("$runner" --aleatorio "$s" "$acoes" 2>&1)
    codigo=$?
    feitas=$(printf '%s\n' "$saida" | sed -n 's/^usuário aleatório: \([0-9]*\) ações.*/\1/p')
    if [ "$codigo" -eq 0 ] && [ -n "$feitas" ]; then
        total=$((total + feitas))
    else
        falhas=$((falhas + 1))
        printf '%s\n' "$saida" >"sessao-$s.log"
        echo "sessão $s: FALHOU (código $codigo), veja $pasta/sessao-$s.log e usuario-aleatorio-$s.txt"
        printf '%s\n' "$saida" | grep -A6 '^FALHOU' | head -8
    fi
done
echo "usuário aleatório: $sessoes sessões, $total ações em sessões que terminaram bem," \
    "$falhas sessões falharam ($(($(date +%s) - inicio)) s)"
[ "$falhas" -eq 0 ]
