#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")"
# poppler-utils: the tests read the text of the PDFs the report writes (pdftotext); lintian,
# appstream, desktop-file-utils and devscripts (hardening-check) check the Debian package.
./tools/instalar-dependencias.sh libbenchmark-dev poppler-utils lintian appstream desktop-file-utils \
    devscripts
# No source includes from a layer above its own (core < widgets < windows < app).
./tools/conferir-camadas.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 "$@"
