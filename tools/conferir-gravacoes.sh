#!/usr/bin/env bash
# No window writes a file: the savers of the data layer (one a data file, the raw writer, the
# grouped save) are called by the operations of the core only. A window calls an operation
# (rules/, or data/ for the whole-folder ones: the restore, clear-all, the closing save).
set -euo pipefail
cd "$(dirname "$0")/.."
gravadores='GravarServicos|GravarPessoal|GravarArqQuantPes|GravarArqDescricao|GravarArqDiversos|GravarArqResSv|GravarArqResSeq|CriarArqVazio|GravarArquivoBruto|GravarSincronizado|GravacaoConjunta'
chamadas=$(grep -rnE "\b(${gravadores})\b" src/widgets src/schedule src/services src/personnel \
    src/backup src/app --include='*.cpp' --include='*.h' | grep -vE '^[^:]+:[0-9]+:\s*(//|#include)' || true)
if [[ -n "$chamadas" ]]; then
    echo "Uma janela grava um arquivo (chame uma operação do núcleo):" >&2
    echo "$chamadas" >&2
    exit 1
fi
