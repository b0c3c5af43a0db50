#!/usr/bin/env bash
# The installed program open on a data folder, under wine on a screen (xvfb-run), for the test
# of the Windows packages (tests/pacote/conferir-instalador.sh):
#   sessao.sh PROGRAMA PASTA_WINDOWS PASTA INSTALADOR
# 1. the installer, run silently with the program open, must end with code 2; the uninstaller
#    is run the same way (the caller checks that it removed nothing);
# 2. the program killed (taskkill /F) leaves its lock; the next start must take it over without
#    a question (the lock then names the new copy);
# 3. the end of the session (wineboot --end-session) must end the program.
# The caller checks what the files say afterwards. Prints one line a step.
set -uo pipefail
programa=$1 pasta_windows=$2 pasta=$3 instalador=$4
trava=$pasta/Velmora.Trava
falha() {
    echo "FALHOU: $*"
    wine taskkill /F /im velmora.exe >/dev/null 2>&1
    exit 1
}
# The lock's token (its fourth line), once the program has written it.
ficha() { sed -n 4p "$trava" 2>/dev/null; }
esperar_trava() { # a lock whose token is not $1
    for _ in $(seq 120); do
        local f
        f=$(ficha)
        [ -n "$f" ] && [ "$f" != "$1" ] && return 0
        sleep 0.5
    done
    return 1
}
iniciar() {
    wine "$programa" "$pasta_windows" -platform windows >/dev/null 2>&1 &
    pid=$!
}

iniciar
esperar_trava "" || falha "o programa não tomou a trava da pasta"
primeira=$(ficha)
rc=0
wine "$instalador" /S || rc=$?
[ "$rc" -eq 2 ] || falha "o instalador, com o programa aberto, terminou com $rc"
echo "instalador com o programa aberto: recusou (código 2)"
# The uninstaller too (run in place, _?=, and waited for): the caller checks it removed nothing.
instalacao=${programa%\\*}
wine "$instalacao\\Desinstalar.exe" /S "_?=$instalacao"
echo "desinstalador com o programa aberto: rodado"

wine taskkill /F /im velmora.exe >/dev/null 2>&1
wait "$pid"
[ "$(ficha)" = "$primeira" ] || falha "a cópia morta não deixou a sua trava"
iniciar
esperar_trava "$primeira" || falha "a trava da cópia morta não foi tomada sem pergunta"
echo "trava da cópia morta com taskkill /F: tomada pelo início seguinte, sem pergunta"

sleep 2 # the main window shown: the tables read
wine wineboot --end-session >/dev/null 2>&1
for _ in $(seq 60); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && falha "o programa não terminou com o fim da sessão"
echo "fim da sessão: o programa terminou"
exit 0
