#!/usr/bin/env bash
# Installs what is missing, builds with every compiler warning an error, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh -DTITHEBOOK_WERROR=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"
