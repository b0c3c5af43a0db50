#!/usr/bin/env bash
# Runs every test of the Windows build under wine, offscreen: the suites, the acceptance scripts
# and the runner's own checks, and the packages (the installer in a fresh prefix); prints
# ctest's summary. Builds first what is not built (tools/windows/construir.sh).
#   tools/windows/testar.sh [ctest options, e.g. -R roteiro_]
set -euo pipefail
source "$(dirname "$0")/comum.sh"
cd "$RAIZ"
[ -f "$BUILD/src/app/velmora.exe" ] || "$RAIZ/tools/windows/construir.sh"
nice -n 10 cmake --build "$BUILD" >/dev/null
preparar_wine
nice -n 10 ctest --test-dir "$BUILD" --output-on-failure -j2 "$@"
