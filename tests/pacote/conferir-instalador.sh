#!/usr/bin/env bash
# Checks the Windows packages of a Windows build, as an office gets them:
# - the zip holds velmora.exe with the Qt and MinGW DLLs, the plugins, Qt's Portuguese texts,
#   the fonts, the manual, the demo data and the licences;
# - velmora.exe and the installer carry their version resource (File Properties, Details);
# - the installer, run silently (/S) in a fresh wine prefix with no Qt on its PATH, installs
#   velmora.exe into Program Files with its Start-menu entry;
# - the installed program, started on a copy of the demo folder and closed as a user closes
#   it, writes back the files it saves at closing byte for byte (it read every one of them);
# - started without a folder it works in C:\Velmora when that exists, else it creates Velmora
#   in the user's documents with the empty data set and the manual;
# - with the program open the installer writes nothing and ends with code 2, and the uninstaller
#   removes nothing; a copy killed with
#   taskkill /F leaves its lock, which the next start takes over without a question; the end of
#   the session (wineboot --end-session) runs the closing save and releases the lock;
# - over an installed copy it updates in place; for the user alone over a copy installed for
#   every user it refuses;
# - the uninstaller removes the program and leaves both data folders alone.
#   conferir-instalador.sh BUILD FONTES
set -euo pipefail
fontes=$(cd "$2" && pwd)
source "$fontes/tools/windows/comum.sh"
BUILD=$(cd "$1" && pwd)
tmp=$BUILD/conferir-instalador
rm -rf "$tmp"
mkdir -p "$tmp"
export WINEPREFIX=$tmp/wine
# wine makes the user's Documents folder a link into the home folder: a scratch one.
export HOME=$tmp/casa
mkdir -p "$HOME"
falha() {
    echo "FALHOU: $*" >&2
    exit 1
}
trap 'wineserver -k 2>/dev/null || true' EXIT

"$fontes/tools/windows/empacotar.sh" "$BUILD" "$tmp/pacotes" >/dev/null
zip=$(ls "$tmp"/pacotes/velmora-*-windows-x64.zip)
instalador=$(ls "$tmp"/pacotes/velmora-*-instalador.exe)
echo "pacotes: $(basename "$zip") $(basename "$instalador")"
conteudo=$(cmake -E tar tf "$zip")
licencas=(COPYING.txt licencas/LEIA-ME.txt licencas/Qt-LGPL-3.txt licencas/GPL-3.txt
    licencas/Qt-copyright.txt licencas/MinGW-GCC-runtime-copyright.txt
    licencas/MinGW-w64-winpthreads-copyright.txt licencas/Liberation-fontes-copyright.txt
    licencas/DejaVu-fontes-copyright.txt)
faces=(fontes/LiberationSans-Regular.ttf fontes/LiberationSans-Bold.ttf
    fontes/LiberationMono-Regular.ttf fontes/DejaVuSans-Oblique.ttf)
for f in velmora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll qt.conf platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll translations/qtbase_pt_BR.qm Manual.Txt \
    dados-exemplo/Pessoal.Txt dados-exemplo/Servicos.Txt "${licencas[@]}" "${faces[@]}"; do
    grep -qx "velmora/$f" <<<"$conteudo" || falha "o zip não tem velmora/$f"
done

# The version resource, read with wrestool: every item File Properties shows under Details.
versao=$(versao)
conferir_versao() {
    local textos
    textos=$(wrestool -x --raw -t 16 "$1" | iconv -f UTF-16LE -t UTF-8 -c | tr -c '[:print:]\n©çãéõ' '\n')
    for item in ProductName Velmora FileVersion ProductVersion "$versao" CompanyName LegalCopyright \
        FileDescription; do
        grep -qx -- "$item" <<<"$textos" || falha "$(basename "$1") não tem $item nos detalhes da versão"
    done
    grep -q "Licença GNU GPL" <<<"$textos" || falha "$(basename "$1") não diz a licença"
}

wineboot --init >/dev/null 2>&1 || true
wineserver -w
c=$WINEPREFIX/drive_c
wine "$instalador" /S
wineserver -w
programa="$c/Program Files/Velmora"
[ -f "$programa/velmora.exe" ] || falha "o instalador não pôs velmora.exe em Program Files"
[ -f "$programa/Desinstalar.exe" ] || falha "o instalador não pôs o desinstalador"
atalho=$(find "$c" -name Velmora.lnk -path '*Start Menu/Programs*' | head -1)
[ -n "$atalho" ] || falha "não há o atalho Velmora no menu Iniciar"
echo "instalado: $programa; atalho: ${atalho#"$c/"}"
for f in "${licencas[@]}" "${faces[@]}"; do
    [ -f "$programa/$f" ] || falha "a instalação não tem $f"
done
conferir_versao "$programa/velmora.exe"
conferir_versao "$instalador"
echo "licenças, fontes e detalhes da versão: no zip, na instalação, no programa e no instalador"
chave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
registro=$(wine reg query "$chave" 2>/dev/null | tr -d '\r')
# The program must start with a wine of the screen it runs on, not this one's, still running.
wineserver -w
tamanho=$(sed -n 's/.*EstimatedSize *REG_DWORD *//p' <<<"$registro")
[ -n "$tamanho" ] && [ $((tamanho)) -gt 1000 ] || falha "Programas e Recursos sem o tamanho: $registro"
grep -q 'HelpLink.*Manual.Txt' <<<"$registro" || falha "Programas e Recursos sem o link de ajuda"
echo "Programas e Recursos: $((tamanho)) KB, ajuda no manual"

# Runs the installed program on a screen until it shows its windows, then closes it as the
# close button does (taskkill without /f sends the windows WM_CLOSE), each window in turn:
# a message first, then the main window, which saves.
executar() {
    local saida=$tmp/execucao.txt
    xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
        wine "$1" "${@:2}" -platform windows &
        pid=$!
        for _ in $(seq 120); do
            sleep 1
            kill -0 $pid 2>/dev/null || exit 0
            wine taskkill /im velmora.exe >/dev/null 2>&1 || true
        done
        exit 1' _ "C:\\Program Files\\Velmora\\velmora.exe" "$@" >"$saida" 2>&1 ||
        falha "o programa instalado não fechou: $(cat "$saida")"
    wineserver -w
}

# On a copy of the demo folder: the files saved at closing are the same bytes.
demo=$tmp/demo
cp -r "$fontes/dados-exemplo" "$demo"
executar "$(caminho_windows "$demo")"
for f in "$fontes"/dados-exemplo/*; do
    cmp -s "$f" "$demo/$(basename "$f")" || falha "$(basename "$f") mudou ao fechar o programa"
done
[ ! -e "$demo/Velmora.Diario" ] || falha "ficou um diário de gravação na pasta"
echo "pasta de exemplo: lida e gravada de volta igual"

# Without a folder: C:\Velmora when it exists.
cp -r "$fontes/dados-exemplo" "$c/Velmora"
executar
for f in "$fontes"/dados-exemplo/*; do
    cmp -s "$f" "$c/Velmora/$(basename "$f")" || falha "C:\\Velmora\\$(basename "$f") mudou"
done
documentos=$(cd "$c/users/$(id -un)/Documents" && pwd -P)/Velmora
[ ! -e "$documentos" ] || falha "criou Documents\\Velmora com C:\\Velmora presente"
echo "sem pasta: C:\\Velmora"

# Otherwise Velmora in the documents, with the empty data set and the manual.
mv "$c/Velmora" "$c/Velmora-guardada"
executar
[ -d "$documentos" ] || falha "não criou Velmora nos documentos"
cmp -s "$fontes/dados-exemplo/Manual.Txt" "$documentos/Manual.Txt" || falha "sem o manual"
# (Servicos.Txt is not compared: the save at closing writes slot 11 as "Sem serviço".)
for f in Pessoal.Txt ArqQuantPes.Txt ArqResSv1.Txt ArqDescricao.Txt; do
    cmp -s "$fontes/tests/fixtures/limpo/$f" "$documentos/$f" || falha "$f não é o do conjunto vazio"
done
echo "sem pasta e sem C:\\Velmora: Documents\\Velmora"

# The program open, as an office has it while the installer runs, then ended in the two ways a
# copy ends without its window closing. Run on a screen, in one go (tools/windows/sessao.sh).
sessao=$tmp/sessao
cp -r "$fontes/dados-exemplo" "$sessao"
# Pessoal.Txt as a text editor saves it, in UTF-8: the closing save writes it back in
# Windows-1252, so the file says whether that save ran.
iconv -f WINDOWS-1252 -t UTF-8 "$fontes/dados-exemplo/Pessoal.Txt" >"$sessao/Pessoal.Txt"
rm "$programa/Manual.Txt" # put back by an installation that writes, kept away by one that does not
xvfb-run -a -s '-screen 0 1024x768x24' "$fontes/tools/windows/sessao.sh" \
    "C:\\Program Files\\Velmora\\velmora.exe" "$(caminho_windows "$sessao")" "$sessao" \
    "$instalador" >"$tmp/sessao.txt" 2>&1 || falha "$(cat "$tmp/sessao.txt")"
wineserver -w
cat "$tmp/sessao.txt"
[ ! -e "$programa/Manual.Txt" ] || falha "o instalador gravou sobre o programa aberto"
[ -f "$programa/velmora.exe" ] && [ -f "$programa/COPYING.txt" ] ||
    falha "o desinstalador removeu o programa aberto"
[ ! -e "$sessao/Velmora.Trava" ] || falha "o fim da sessão deixou a trava"
cmp -s "$fontes/dados-exemplo/Pessoal.Txt" "$sessao/Pessoal.Txt" ||
    falha "o fim da sessão não fez a gravação de quando o programa fecha"
echo "fim da sessão: gravou ao fechar e soltou a trava"

# Run again over the installed copy: updated in place.
wine "$instalador" /S
wineserver -w
[ -f "$programa/Manual.Txt" ] || falha "a atualização não repôs os arquivos do programa"
# For the user alone over the copy installed for every user: refused, nothing written.
rc=0
wine "$instalador" /S /CurrentUser || rc=$?
wineserver -w
[ "$rc" -eq 2 ] || falha "o instalador só para o usuário, sobre a instalação para todos, terminou com $rc"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora' >/dev/null 2>&1 &&
    falha "o instalador registrou uma segunda cópia, só para o usuário"
[ "$(find "$c" -name Velmora.lnk -path '*Start Menu/Programs*' | wc -l)" -eq 1 ] ||
    falha "ficaram dois atalhos Velmora no menu Iniciar"
echo "atualizado no lugar; recusado só para o usuário sobre a instalação para todos"

# The uninstaller takes the program away and leaves the data.
wine "$programa/Desinstalar.exe" /S
wineserver -w
sleep 2
wineserver -w
[ ! -e "$programa/velmora.exe" ] || falha "o desinstalador deixou velmora.exe"
[ ! -e "$atalho" ] || falha "o desinstalador deixou o atalho"
[ -f "$c/Velmora-guardada/Pessoal.Txt" ] && [ -f "$documentos/Pessoal.Txt" ] ||
    falha "o desinstalador apagou dados"
echo "desinstalado; os dados ficaram"
rm -rf "$tmp"
