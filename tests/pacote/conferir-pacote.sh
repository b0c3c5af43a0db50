#!/usr/bin/env bash
# Checks the Debian package as a packager makes it: the README's command, ./tools/empacotar.sh,
# run in a fresh clone of the tree (with the changes not yet committed to the files it tracks),
# so that the package builds from the sources alone. Then its file list (dpkg-deb -c), its
# dependencies, what lintian, appstreamcli, desktop-file-validate and hardening-check say, and,
# unpacked into a scratch root and started there offscreen on an empty home, the first start:
# it must create ~/Velmora with the empty data set and the manual.
#   conferir-pacote.sh FONTES
set -euo pipefail
fontes=$(cd "$1" && pwd)
tmp=$(mktemp -d)
pid=
limpar() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap limpar EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

git -C "$fontes" rev-parse --git-dir >/dev/null 2>&1 ||
    falha "$fontes não é um clone git: o pacote é feito num clone novo da árvore"
clone=$tmp/clone
git clone --quiet "$fontes" "$clone"
git -C "$fontes" diff HEAD --binary >"$tmp/mudancas.diff"
[ -s "$tmp/mudancas.diff" ] && git -C "$clone" apply --whitespace=nowarn "$tmp/mudancas.diff"
(cd "$clone" && ./tools/empacotar.sh) >"$tmp/empacotar.txt" 2>&1 || {
    tail -30 "$tmp/empacotar.txt" >&2
    falha "./tools/empacotar.sh falhou num clone novo"
}

esperados=(
    ./usr/bin/velmora
    ./usr/share/applications/org.velmora.velmora.desktop
    ./usr/share/metainfo/org.velmora.velmora.metainfo.xml
    ./usr/share/man/man1/velmora.1.gz
    ./usr/share/doc/velmora/copyright
    ./usr/share/doc/velmora/changelog.gz
    ./usr/share/icons/hicolor/scalable/apps/velmora.svg
    ./usr/share/velmora/Manual.Txt
    ./usr/share/velmora/dados-exemplo/Manual.Txt
    ./usr/share/velmora/dados-exemplo/Pessoal.Txt
    ./usr/share/velmora/dados-exemplo/Servicos.Txt
)
raiz=$tmp/raiz
deb=$(ls "$clone"/pacotes/velmora_*.deb)
echo "pacote: $(basename "$deb")"
lista=$(dpkg-deb -c "$deb" | awk '{print $6}')
dependencias=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $dependencias"
for d in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libqt6printsupport6; do
    grep -q "$d" <<<"$dependencias" || falha "o pacote não depende de $d"
done
dpkg-deb -x "$deb" "$raiz"
# The package's version, without its Debian revision, is the one the program prints (both come
# from the project() line).
versao=$(dpkg-deb -f "$deb" Version)
versao=${versao%-*}
impressa=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$raiz/usr/bin/velmora" --version)
[ "$impressa" = "Velmora $versao" ] ||
    falha "o pacote tem a versão $versao e o programa diz \"$impressa\""
for f in "${esperados[@]}"; do
    grep -qxF "$f" <<<"$lista" || falha "$f não está no pacote"
done
grep -q '^Exec=velmora$' "$raiz/usr/share/applications/org.velmora.velmora.desktop" ||
    falha "a entrada do menu não chama velmora"

# What a Debian packager checks: lintian with no error and no warning (the info tags that are
# false positives are overridden in the package, each with its reason), the menu entry, the
# software centres' entry, and the hardening of the program.
lintian --pedantic --no-tag-display-limit "$deb" >"$tmp/lintian.txt" 2>&1 || true
if grep -E '^(E|W): ' "$tmp/lintian.txt"; then
    falha "lintian achou erros ou avisos no pacote"
fi
echo "lintian: $(grep -c '^[IP]: ' "$tmp/lintian.txt" || true) informações, nenhum erro ou aviso"
desktop-file-validate "$raiz/usr/share/applications/org.velmora.velmora.desktop" ||
    falha "a entrada do menu não é válida"
appstreamcli validate --no-net "$raiz/usr/share/metainfo/org.velmora.velmora.metainfo.xml" ||
    falha "a entrada das centrais de programas não é válida"
# Control-flow protection is left out of the check: Debian 12's C library start files do not
# carry its mark, so no program linked there has it (not even /usr/bin/ls); the program's own
# code is compiled with it.
hardening-check --nocfprotection "$raiz/usr/bin/velmora" ||
    falha "o programa não foi construído endurecido"
# One version: the package's is the program's with a Debian revision.
versao=$(dpkg-deb -f "$deb" Version)
versao=${versao%-*}
grep -q "release version=\"$versao\"" "$raiz/usr/share/metainfo/org.velmora.velmora.metainfo.xml" ||
    falha "a entrada das centrais de programas não tem a versão $versao do pacote"

# First start on an empty home: the program, left running (it waits on the first-start
# notice), must have made ~/Velmora with the empty data set and the manual.
casa=$tmp/casa
mkdir -p "$casa"
(cd "$tmp" && HOME=$casa QT_QPA_PLATFORM=offscreen exec "$raiz/usr/bin/velmora") \
    >"$tmp/saida.txt" 2>&1 &
pid=$!
pasta=$casa/Velmora
for _ in $(seq 1 600); do
    [ -f "$pasta/Servicos.Txt" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/saida.txt" >&2; falha "o programa terminou"; }
    sleep 0.1
done
# Servicos.Txt is the last file of the empty data set, and every file is saved whole.
[ -f "$pasta/Servicos.Txt" ] || falha "a pasta $pasta não foi criada"
kill -0 "$pid" 2>/dev/null || falha "o programa não ficou aberto"
cmp "$pasta/Manual.Txt" "$fontes/dados-exemplo/Manual.Txt" || falha "o manual não foi copiado"
for f in Servicos.Txt Pessoal.Txt ArqQuantPes.Txt ArqResSv1.Txt; do
    cmp "$pasta/$f" "$fontes/tests/fixtures/limpo/$f" || falha "$f não é o do conjunto vazio"
done
echo "primeiro início: $(ls "$pasta" | wc -l) arquivos em ~/Velmora"
