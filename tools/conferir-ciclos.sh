#!/usr/bin/env bash
# Fails when the units of the core (src/data, src/rules) include each other in a loop. A unit is
# a header and its source (Arquivos.h and Arquivos.cpp); unit A uses unit B when either file of
# A includes B's header. The core must read from the bottom up: a newcomer can take any unit
# with the units below it, and a leaf (NomesDosArquivos, Limites, Erros...) alone.
set -euo pipefail
cd "$(dirname "$0")/.."

arestas=$(mktemp)
trap 'rm -f "$arestas"' EXIT
for arquivo in src/data/*.h src/data/*.cpp src/rules/*.h src/rules/*.cpp; do
    pasta=$(basename "$(dirname "$arquivo")")
    unidade="$pasta/$(basename "${arquivo%.*}")"
    echo "$unidade $unidade" >>"$arestas"
    grep -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(data\|rules\)/[^"]*\.h"' "$arquivo" |
        sed 's/^[^"]*"\([^"]*\)\.h"$/\1/' |
        while read -r usada; do
            [ "$usada" = "$unidade" ] || echo "$unidade $usada"
        done >>"$arestas" || true
done
# tsort names the units of every loop it meets and fails.
if ! saida=$(tsort "$arestas" 2>&1 >/dev/null); then
    # One line a loop: "laço entre unidades do núcleo: data/A data/B data/C".
    echo "$saida" | awk '/contains a loop/ { if (laco) print laco; laco = "laço entre unidades do núcleo:"; next }
        { laco = laco " " $2 } END { if (laco) print laco }'
    exit 1
fi
