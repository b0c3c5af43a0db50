#!/usr/bin/env bash
# Makes the Windows packages of a Windows build:
#   tools/windows/empacotar.sh BUILD DESTINO
# gives DESTINO/velmora-<versão>-windows-x64.zip and DESTINO/velmora-<versão>-instalador.exe.
# The folder they hold (BUILD/pacote-windows/velmora) runs on a Windows machine without Qt: velmora.exe,
# the Qt and MinGW DLLs, the window-system and style plugins, Qt's Portuguese texts, the
# manual and the demo data.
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
