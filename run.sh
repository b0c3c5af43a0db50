#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora on a data folder:
#   ./run.sh [PASTA]   (default ./dados, copied from dados-exemplo/ the first time)
set -euo pipefail
cd "$(dirname "$0")"
./tools/instalar-dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velmora
if [ $# -ge 1 ]; then
    pasta="$1"
else
    pasta=dados
    [ -d "$pasta" ] || cp -r dados-exemplo "$pasta"
fi
# The folder as an absolute path, existing or not: the program itself asks to create a missing
# one and says when it is a file.
exec ./build/src/app/velmora "$(realpath -m -- "$pasta")"
