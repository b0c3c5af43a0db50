#!/usr/bin/env bash
# Fails when a source under src/ includes a header of a layer above its own, or names a header
# of the program without its folder. The layers, lowest first:
#   0 core      data/ rules/
#   1 widgets   widgets/
#   2 windows   schedule/ services/ personnel/ backup/
#   3 app       app/
# A folder not in this table is an error too: a new folder takes its place here first.
set -euo pipefail
cd "$(dirname "$0")/.."

camada() {
    case "$1" in
    data | rules) echo 0 ;;
    widgets) echo 1 ;;
    schedule | services | personnel | backup) echo 2 ;;
    app) echo 3 ;;
    *) echo -1 ;;
    esac
}

falhas=0
while IFS= read -r -d '' arquivo; do
    pasta=$(basename "$(dirname "$arquivo")")
    propria=$(camada "$pasta")
    if [ "$propria" -lt 0 ]; then
        echo "$arquivo: a pasta $pasta não tem camada em tools/conferir-camadas.sh"
        falhas=1
        continue
    fi
    while IFS=: read -r linha incluido; do
        case "$incluido" in
        *.moc) continue ;;
        */*) ;;
        *)
            echo "$arquivo:$linha: \"$incluido\" sem a pasta (escreva \"pasta/$incluido\")"
            falhas=1
            continue
            ;;
        esac
        destino=$(camada "${incluido%%/*}")
        if [ "$destino" -lt 0 ]; then
            echo "$arquivo:$linha: \"$incluido\" não é de uma pasta do programa"
            falhas=1
        elif [ "$destino" -gt "$propria" ]; then
            echo "$arquivo:$linha: \"$incluido\" é de uma camada acima de $pasta/"
            falhas=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$arquivo" |
        sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
done < <(find src -mindepth 2 -maxdepth 2 \( -name '*.cpp' -o -name '*.h' \) -print0)
exit "$falhas"
