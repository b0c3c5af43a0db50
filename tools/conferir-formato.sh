#!/usr/bin/env bash
# Fails when a C++ source is not laid out as the repository's .clang-format says; the lines to
# mend are printed. To mend: clang-format -i <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror
