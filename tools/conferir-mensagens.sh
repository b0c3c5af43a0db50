#!/usr/bin/env bash
# The core shows no message: an operation or a check of src/rules or src/data that refuses gives
# back a Resultado with its message, which the window shows (MostrarResultado), and a failure is
# thrown and shown by the dispatcher. The notices the core gives itself are those of an operation
# that landed with something left the user must know: a grouped save with renames left to finish
# (data/GravacaoConjunta.cpp), said whichever operation it was, and a restore that could not take
# some later history files out of the history (data/CopiaDeSeguranca.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
chamadas=$(grep -rnE '\bMensagem\(' src/rules src/data --include='*.cpp' --include='*.h' |
    grep -vE '^src/data/(GravacaoConjunta|CopiaDeSeguranca|Mensagens)\.(cpp|h):' |
    grep -vE '^[^:]+:[0-9]+:\s*//' || true)
if [[ -n "$chamadas" ]]; then
    echo "O núcleo mostra uma mensagem (devolva um Resultado com ela):" >&2
    echo "$chamadas" >&2
    exit 1
fi
