# Shared by the Windows scripts (sourced): where things are, and the steps that make them ready.
# Each step does nothing when its work is already done, so every script can call them all.
#   VELMORA_BUILD_WINDOWS  the build folder (build-windows in the repository)
#   QT6_MINGW              the Qt for Windows (/opt/qt6-mingw64)
#   VELMORA_QT_MINGW_TAR   its packed form, when not in ../shared/windows or /work/shared/windows

RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=${VELMORA_BUILD_WINDOWS:-$RAIZ/build-windows}
QT=${QT6_MINGW:-/opt/qt6-mingw64}
MINGW_GCC=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
MINGW_LIB=/usr/x86_64-w64-mingw32/lib
# The wine prefix of the tests: Qt and the MinGW runtime on its PATH, offscreen windows.
export WINEPREFIX=$BUILD/wine
# No questions about wine's .NET and HTML engines, no wine chatter in the test output.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all

# The Debian packages: the cross compiler, Debian's Qt tools (moc, rcc, uic are Linux
# programs), wine and a screen for it, NSIS, and what makes the icon.
instalar_pacotes() {
    "$RAIZ/tools/instalar-dependencias.sh" g++-mingw-w64-x86-64-posix qt6-base-dev-tools \
        wine wine64 xvfb xauth nsis librsvg2-bin icoutils
}

# Qt 6.4.2 for Windows, cross-built on Debian (README, "Windows").
desempacotar_qt() {
    [ -f "$QT/lib/cmake/Qt6/Qt6Config.cmake" ] && return 0
    local tar="" candidato
    for candidato in "${VELMORA_QT_MINGW_TAR:-}" \
        "$RAIZ/../shared/windows/qt6.4.2-mingw64-posix.tar.xz" \
        /work/shared/windows/qt6.4.2-mingw64-posix.tar.xz; do
        if [ -n "$candidato" ] && [ -f "$candidato" ]; then
            tar=$candidato
            break
        fi
    done
    if [ -z "$tar" ]; then
        echo "Qt para Windows não encontrado: defina VELMORA_QT_MINGW_TAR" >&2
        return 1
    fi
    echo "desempacotando $tar em $QT"
    local pai
    pai=$(dirname "$QT")
    mkdir -p "$pai"
    # The tarball holds the folder qt6-mingw64; another name is reached through a link.
    tar -C "$pai" -xJf "$tar"
    [ "$(basename "$QT")" = qt6-mingw64 ] || ln -sfn "$pai/qt6-mingw64" "$QT"
}

# A Windows path for a folder of this machine (wine shows / as drive Z:).
caminho_windows() {
    echo "Z:${1//\//\\}"
}

# The wine prefix of the tests, made once.
preparar_wine() {
    [ -f "$WINEPREFIX/.velmora-pronto" ] && return 0
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    local caminho
    caminho="$(caminho_windows "$QT/bin");$(caminho_windows "$MINGW_GCC");$(caminho_windows "$MINGW_LIB")"
    wine reg add 'HKCU\Environment' /v PATH /d "$caminho" /f >/dev/null
    # wine hands no QT_ variable to a Windows program: the platform goes in the prefix.
    wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
    # The offscreen platform reads its fonts from one flat folder.
    local fontes=$BUILD/fontes
    mkdir -p "$fontes"
    find /usr/share/fonts/truetype -name '*.ttf' -exec ln -sf {} "$fontes/" \;
    wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(caminho_windows "$fontes")" /f \
        >/dev/null
    wineserver -w
    touch "$WINEPREFIX/.velmora-pronto"
}

# The version of the build, from its CMake cache.
versao() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt"
}
