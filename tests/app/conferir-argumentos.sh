#!/usr/bin/env bash
# `velmora --help` and `velmora --version` answer on the terminal with no display at all (no X,
# no Wayland, no offscreen platform), in Portuguese; an unknown option is refused.
#   conferir-argumentos.sh PROGRAMA VERSAO
set -uo pipefail
programa=$1
versao=$2
falha() { echo "FALHOU: $*" >&2; exit 1; }
semTela() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" "$@"; }

saida=$(semTela --help) || falha "--help terminou com $?"
grep -q '^Uso: velmora \[PASTA\]$' <<<"$saida" || falha "--help não mostra o uso: $saida"
grep -q -- '--version' <<<"$saida" || falha "--help não fala de --version"

saida=$(semTela --version) || falha "--version terminou com $?"
[ "$saida" = "Velmora $versao" ] || falha "--version mostrou \"$saida\", não \"Velmora $versao\""

erro=$(semTela --nada 2>&1 >/dev/null)
codigo=$?
[ "$codigo" = 2 ] || falha "uma opção desconhecida terminou com $codigo, não 2"
grep -q '^Opção desconhecida: --nada$' <<<"$erro" || falha "opção desconhecida: $erro"
echo "ok"
