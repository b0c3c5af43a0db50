#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# dpkg-dev builds the .deb and finds its dependencies (dpkg-shlibdeps); qt6-qpa-plugins shows
# the windows (the platform plugins are not pulled in without the recommended packages);
# qt6-translations-l10n puts Qt's own dialogs (printing, standard buttons) in Portuguese.
pacotes=(qt6-base-dev cmake g++ ninja-build fonts-liberation2 dpkg-dev qt6-qpa-plugins
    qt6-translations-l10n "$@")
faltando=()
for p in "${pacotes[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || faltando+=("$p")
done
[ ${#faltando[@]} -eq 0 ] && exit 0
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
$sudo_cmd apt-get update
$sudo_cmd apt-get install -y --no-install-recommends "${faltando[@]}"
