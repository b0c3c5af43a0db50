#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every unit of src/ (a few minutes on two cores), in the
# build folder build-tidy configured for it; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    >/dev/null
run-clang-tidy -quiet -p build-tidy "$(pwd)/src/.*\.cpp$"
