#!/usr/bin/env bash
# Takes the screenshots of the README's Windows section: the program under wine with the real
# Windows platform and style, driven by tools/windows/telas.txt (the script runner's
# "capturar"), on a copy of the demo data, with a pen drive E: (label PENDRIVE) among the
# drives of the backup window; and the first page of the report's PDF, drawn by pdftoppm.
#   tools/windows/telas.sh       (after construir.sh; writes docs/windows/*.png)
set -euo pipefail
source "$(dirname "$0")/comum.sh"
cd "$RAIZ"
preparar_wine
pendrive=$BUILD/pendrive
mkdir -p "$pendrive"
echo PENDRIVE >"$pendrive/.windows-label"
ln -sfn "$pendrive" "$WINEPREFIX/dosdevices/e:"
wine reg add 'HKLM\Software\Wine\Drives' /v e: /d floppy /f >/dev/null
pdf=$BUILD/telas/escala.pdf
rm -rf "$BUILD/telas"
mkdir -p "$BUILD/telas" docs/windows
sed "s|@PDF@|Z:$pdf|" tools/windows/telas.txt >"$BUILD/telas/telas.txt"
xvfb-run -a -s '-screen 0 1280x1024x24' wine "$BUILD/tests/roteiro/velmora-roteiro.exe" \
    "$(caminho_windows "$BUILD/telas/telas.txt")" -platform windows
echo "unidades da janela de cópia:"
cat "$BUILD/telas/unidades.txt"
pdftoppm -png -r 50 -f 1 -l 1 -singlefile "$pdf" docs/windows/relatorio-pdf
ls -l docs/windows
