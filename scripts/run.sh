#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo installation if there is no data source yet,
# and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
./build/tithebook-setup --demo --if-missing
exec ./build/tithebook "$@"
