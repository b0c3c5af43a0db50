#!/usr/bin/env bash
# Builds Velmora for 64-bit Windows on this Debian machine, and its two packages:
#   pacotes/velmora-<versão>-windows-x64.zip    velmora.exe with every DLL, plugin and
#                                               translation beside it (runs where unzipped)
#   pacotes/velmora-<versão>-instalador.exe     the installer (for the user or the machine)
# Installs the Debian packages that are missing, unpacks the Qt for Windows when it is not in
# place, and cross-builds the program, the acceptance-script runner and the test suites in
# build-windows/ (tools/windows/testar.sh runs them under wine).
set -euo pipefail
source "$(dirname "$0")/comum.sh"
cd "$RAIZ"

instalar_pacotes
desempacotar_qt
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S . -B "$BUILD" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$RAIZ/tools/windows/toolchain-mingw64.cmake" \
        -DQT6_MINGW_PREFIX="$QT" -DCMAKE_PREFIX_PATH="$QT" \
        -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=OFF >/dev/null
fi
nice -n 10 cmake --build "$BUILD"
"$RAIZ/tools/windows/empacotar.sh" "$BUILD" "$RAIZ/pacotes"
