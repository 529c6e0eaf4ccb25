#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (sudo when not root).
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl1-mesa-dev
          fonts-liberation2 poppler-utils libbenchmark-dev sqlite3 xvfb xauth
          librsvg2-bin desktop-file-utils appstream file dpkg-dev libsqlite3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
