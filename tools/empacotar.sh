#!/usr/bin/env bash
# Builds the program and its Debian package: pacotes/velmora_<versão>_<arquitetura>.deb.
# A build folder of its own (build-pacote), without the tests and the benchmarks: everything
# it builds is what the package installs (the program, its manual page and changelogs).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/instalar-dependencias.sh
cmake -S . -B build-pacote -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTES=OFF \
    -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-pacote
cpack --config build-pacote/CPackConfig.cmake -B "$PWD/pacotes"
ls pacotes/*.deb
