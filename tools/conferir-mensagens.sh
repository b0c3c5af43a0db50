#!/usr/bin/env bash
# The core shows no message: an operation or a check of src/rules or src/data that refuses gives
# back a Resultado with its message, which the window shows (MostrarResultado), and a failure is
# thrown and shown by the dispatcher. The one notice the core gives itself is that of a grouped
# save that landed with renames left to finish (data/GravacaoConjunta.cpp): it is said while the
# operation goes on, whichever operation it was.
set -euo pipefail
cd "$(dirname "$0")/.."
chamadas=$(grep -rnE '\bMensagem\(' src/rules src/data --include='*.cpp' --include='*.h' |
    grep -vE '^src/data/(GravacaoConjunta|Mensagens)\.(cpp|h):' |
    grep -vE '^[^:]+:[0-9]+:\s*//' || true)
if [[ -n "$chamadas" ]]; then
    echo "O núcleo mostra uma mensagem (devolva um Resultado com ela):" >&2
    echo "$chamadas" >&2
    exit 1
fi
