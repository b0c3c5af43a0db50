#!/usr/bin/env bash
# Peak resident memory of the program on the full data set of the start-up benchmark
# (10 services, 200 members with leave periods, every counters and sequence file):
#   1. velmora started on it and left for 3 s (the main window shown, nothing done);
#   2. a session through the acceptance-script runner: start, the schedule window, a roster of
#      December for service 1, its report, its confirmation, the end of the program.
# Needs a build (./test.sh or ninja -C build). Prints the maximum resident set size of each.
set -euo pipefail
cd "$(dirname "$0")/.."
pasta=$(mktemp -d)
roteiro=$(mktemp --suffix=.txt)
trap 'rm -rf "$pasta" "$roteiro"' EXIT
./build/bench/velmora_bench --dados "$pasta/dados"
export QT_QPA_PLATFORM=offscreen

cp -r "$pasta/dados" "$pasta/parado"
/usr/bin/time -f 'programa parado 3 s: %M KB de pico residente' \
    timeout -s TERM 3 ./build/src/app/velmora "$pasta/parado" || true

cat >"$roteiro" <<'FIM'
iniciar
aba TSEscalar
escolher FGEscalar.CBServicos 0
texto FGEscalar.EditDe "01/12/2026"
texto FGEscalar.EditAte "31/12/2026"
clicar FGEscalar.BEscalarServ
clicar FGEscalar.BRelatorioServ
fechar FRelatorio
clicar FGEscalar.BConfirmarServ
fechar FGEscalar
sair
FIM
cp -r "$pasta/dados" "$pasta/sessao"
/usr/bin/time -f 'sessão (escalar, relatório, confirmar, sair): %M KB de pico residente' \
    ./build/tests/roteiro/velmora-roteiro "$roteiro" "$pasta/sessao" >/dev/null
