#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")"
# poppler-utils: the tests read the text of the PDFs the report writes (pdftotext); lintian,
# appstream, desktop-file-utils and devscripts (hardening-check) check the Debian package.
# clang-format checks the layout of the sources; python3-icalendar reads the calendar files the
# program exports, and khal, a calendar program, imports them.
./tools/instalar-dependencias.sh libbenchmark-dev poppler-utils lintian appstream desktop-file-utils \
    devscripts clang-format python3-icalendar khal
# No source includes from a layer above its own (core < widgets < windows < app); every source
# and acceptance script is in a CMake list; every source is laid out as .clang-format says.
./tools/conferir-camadas.sh
./tools/conferir-listas.sh
./tools/conferir-formato.sh
# No two units of the core (src/data, src/rules) include each other in a loop.
./tools/conferir-ciclos.sh
# Nothing but data/ServicoAtual.cpp writes the current service.
./tools/conferir-servico-atual.sh
# No window calls a saver of the data layer: the operations of the core do.
./tools/conferir-gravacoes.sh
# The core shows no message: a refusal comes back to the window as a Resultado.
./tools/conferir-mensagens.sh
# The suite checks the built-in holidays against an independent library, installed into the
# build folder for the tests alone.
./tools/instalar-referencia-feriados.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 "$@"
