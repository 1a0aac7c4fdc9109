#!/usr/bin/env bash
# Instala os pacotes Debian de que o projeto precisa (só os que faltam).
set -euo pipefail

PACOTES=(
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev
  libcurl4-openssl-dev libssl-dev pxlib-dev fonts-liberation2
  libsqlite3-dev xvfb xauth poppler-utils sqlite3 libqrencode-dev zbar-tools
  dpkg-dev desktop-file-utils postgresql
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltando+=("$p")
done
if [ ${#faltando[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi
