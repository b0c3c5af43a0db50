#!/usr/bin/env bash
# Builds the program and its Debian package: pacotes/velmora_<versão>_<arquitetura>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/instalar-dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velmora
cpack --config build/CPackConfig.cmake -B "$PWD/pacotes"
ls pacotes/*.deb
