#!/usr/bin/env bash
# Installs the independent holiday library the suite checks the built-in calendar against
# (date-holidays, from npm) into BUILD/referencia, for the tests of that build folder alone;
# node then runs it there offline. Does nothing when it is already there.
#   tools/instalar-referencia-feriados.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
destino="${1:?usage: $0 BUILD}/referencia"
command -v npm >/dev/null || ./tools/instalar-dependencias.sh nodejs npm
if [ ! -f "$destino/node_modules/date-holidays/package.json" ]; then
    mkdir -p "$destino"
    (cd "$destino" && npm install --no-audit --no-fund --silent --no-save \
        date-holidays@3.37.0 >/dev/null)
fi
