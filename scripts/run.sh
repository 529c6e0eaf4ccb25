#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo installation if there is no data source yet,
# and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
# A refusal (say, an old database file in the way) is reported; the program then starts and asks for
# its configuration.
./build/tithebook-setup --demo --if-missing || true
exec ./build/tithebook "$@"
