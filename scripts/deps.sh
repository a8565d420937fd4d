#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libxkbcommon-dev qt6-pdf-dev qt6-translations-l10n
  mariadb-server-core mariadb-client-core libmariadb-dev
  zlib1g-dev libssl-dev openssl libcurl4-openssl-dev
  liborcus-dev libixion-dev libboost-dev libxlsxwriter-dev libzint-dev
  fonts-noto-cjk xvfb xauth
  curl locales
  clang libclang-rt-14-dev llvm zip unzip
)
# The private MariaDB of scripts/devdb.sh needs only the server and client programs: the
# mariadb-server package would also start a system MariaDB on port 3306 that nothing here uses.

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all packages present"
else
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Korean locale, in which scripts/demo.sh runs the program (Qt's dialogs write their dates in it).
if ! locale -a 2>/dev/null | grep -qix 'ko_KR\.utf-\?8'; then
  echo "deps: generating the locale ko_KR.UTF-8"
  if [ -f /etc/locale.gen ] && grep -q '^# *ko_KR.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *\(ko_KR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -qs '^ko_KR.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'ko_KR.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen > /dev/null
  fi
  $sudo locale-gen > /dev/null
fi
