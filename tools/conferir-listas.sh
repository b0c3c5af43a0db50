#!/usr/bin/env bash
# Fails when a source file is named by no CMakeLists.txt of its folder or of a folder above it,
# or an acceptance script is missing from the runner's lists (tests/roteiro/CMakeLists.txt):
# the build lists its files one by one, so a file left out would silently be neither built
# nor run. The sources checked: every unit of src/ and bench/, every .cpp of tests/.
set -euo pipefail
cd "$(dirname "$0")/.."

falhas=0
while IFS= read -r -d '' arquivo; do
    nome=$(basename "$arquivo")
    [ "${arquivo##*.}" = txt ] && nome=${nome%.txt}
    pasta=$(dirname "$arquivo")
    case "$arquivo" in tests/roteiros*/*.txt) pasta=tests/roteiro ;; esac
    achado=0
    while :; do
        if [ -f "$pasta/CMakeLists.txt" ] && grep -qw -- "$nome" "$pasta/CMakeLists.txt"; then
            achado=1
            break
        fi
        [ "$pasta" = . ] && break
        pasta=$(dirname "$pasta")
    done
    if [ "$achado" = 0 ]; then
        echo "$arquivo: nenhum CMakeLists.txt o nomeia (acrescente-o à lista da sua pasta)"
        falhas=1
    fi
done < <({
    find src bench \( -name '*.cpp' -o -name '*.h' \) -print0
    find tests -path tests/fixtures -prune -o \( -name '*.cpp' -o -path 'tests/roteiros*/*.txt' \) -print0
})
exit "$falhas"
