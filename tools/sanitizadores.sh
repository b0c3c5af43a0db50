#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-san (apart from ./build), then runs the whole suite and the random user under them.
# A report of either sanitizer ends the process that made it, so it fails its test.
#   tools/sanitizadores.sh [SESSOES [ACOES]]   (random user: 20 sessions of 300 actions)
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/instalar-dependencias.sh
./tools/instalar-referencia-feriados.sh build-san
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZERS=ON \
    -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-san
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-san --output-on-failure -j2
./tools/usuario-aleatorio.sh --build build-san "${1:-20}" "${2:-300}" 1000
