#!/usr/bin/env bash
# Makes the Windows packages of a Windows build:
#   tools/windows/empacotar.sh BUILD DESTINO
# gives DESTINO/velmora-<versão>-windows-x64.zip and DESTINO/velmora-<versão>-instalador.exe.
# The folder they hold (BUILD/pacote-windows/velmora) runs on a Windows machine without Qt: velmora.exe,
# the Qt and MinGW DLLs, the window-system and style plugins, Qt's Portuguese texts, the fonts
# the program draws with, the manual, the demo data and the licences.
set -euo pipefail
source "$(dirname "$0")/comum.sh"
BUILD=$(cd "$1" && pwd)
mkdir -p "$2"
DESTINO=$(cd "$2" && pwd)
VERSAO=$(versao)
STRIP=x86_64-w64-mingw32-strip

montagem=$BUILD/pacote-windows
pasta=$montagem/velmora
rm -rf "$montagem"
mkdir -p "$pasta/platforms" "$pasta/styles" "$pasta/translations" "$pasta/dados-exemplo"

$STRIP -o "$pasta/velmora.exe" "$BUILD/src/app/velmora.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do
    cp "$QT/bin/$dll.dll" "$pasta/"
done
cp "$QT/plugins/platforms/qwindows.dll" "$pasta/platforms/"
cp "$QT/plugins/styles/qwindowsvistastyle.dll" "$pasta/styles/"
for dll in "$MINGW_GCC/libstdc++-6.dll" "$MINGW_GCC/libgcc_s_seh-1.dll" \
    "$MINGW_LIB/libwinpthread-1.dll"; do
    $STRIP -o "$pasta/$(basename "$dll")" "$dll"
done
# Qt's own texts in Portuguese ("Sim", "Não", the print dialog): Debian's .qm files are the
# same on every system. qt.conf tells Qt its files are beside the program.
cp /usr/share/qt6/translations/qtbase_pt_BR.qm "$pasta/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$pasta/qt.conf"
# The faces the program draws with (the grids, the manual, the printed report, the title), which
# it loads at start-up: Liberation (SIL Open Font License) and DejaVu, both free to ship.
mkdir -p "$pasta/fontes"
for f in LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSans-BoldItalic \
    LiberationMono-Regular LiberationMono-Bold; do
    cp "/usr/share/fonts/truetype/liberation2/$f.ttf" "$pasta/fontes/"
done
# The title's face where URW's chancery is missing, as on a Debian system (Bitstream Vera's
# licence, free to ship).
cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf "$pasta/fontes/"
# The licences: the program's (GPL, also shown by the installer), and those of what ships beside
# it: Qt (LGPL 3, with where its source is), the MinGW runtime (GCC's runtime exception,
# winpthreads) and the fonts.
licencas=$pasta/licencas
mkdir -p "$licencas"
paracrlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
paracrlf "$RAIZ/COPYING" "$pasta/COPYING.txt"
paracrlf /usr/share/common-licenses/LGPL-3 "$licencas/Qt-LGPL-3.txt"
paracrlf /usr/share/common-licenses/GPL-3 "$licencas/GPL-3.txt"
paracrlf /usr/share/doc/libqt6core6/copyright "$licencas/Qt-copyright.txt"
paracrlf /usr/share/doc/gcc-mingw-w64-base/copyright "$licencas/MinGW-GCC-runtime-copyright.txt"
paracrlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licencas/MinGW-w64-winpthreads-copyright.txt"
paracrlf /usr/share/doc/fonts-liberation2/copyright "$licencas/Liberation-fontes-copyright.txt"
paracrlf /usr/share/doc/fonts-dejavu-core/copyright "$licencas/DejaVu-fontes-copyright.txt"
paracrlf "$RAIZ/tools/windows/licencas.txt" "$licencas/LEIA-ME.txt"
cp "$RAIZ/tools/windows/qt-6.4.2-directwrite-sem-direct2d.patch" "$licencas/"
cp "$RAIZ/dados-exemplo/Manual.Txt" "$pasta/"
cp "$RAIZ/dados-exemplo/"* "$pasta/dados-exemplo/"
cp "$BUILD/src/app/velmora.ico" "$montagem/"

zip=$DESTINO/velmora-$VERSAO-windows-x64.zip
rm -f "$zip"
(cd "$montagem" && cmake -E tar cf "$zip" --format=zip velmora)

# The uninstaller removes exactly the files the installer put, deepest folders last.
(
    cd "$pasta"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$montagem/desinstalar.nsh"
instalador=$DESTINO/velmora-$VERSAO-instalador.exe
makensis -V2 -DVERSAO="$VERSAO" -DORIGEM="$pasta" -DMONTAGEM="$montagem" \
    -DSAIDA="$instalador" "$RAIZ/tools/windows/instalador.nsi"
ls -l "$zip" "$instalador"
