#!/usr/bin/env bash
# Installs what building, running, testing and packaging need on Debian 12 (sudo when not root).
# Only these packages and what they depend on: their recommendations (a desktop's worth, GTK among
# them) are left out, so those the program needs are named here.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-qpa-plugins libqt6sql6-sqlite libgl1-mesa-dev
          fonts-liberation2 poppler-utils libbenchmark-dev sqlite3 xvfb xauth
          librsvg2-bin desktop-file-utils appstream file dpkg-dev libsqlite3-dev man-db lintian
          clang libclang-rt-14-dev python3 postgresql libqt6sql6-psql)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing ${#missing[@]} Debian packages and what they need (on a bare system about 370 MB to download, 1.2 GB installed): ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
