#!/usr/bin/env bash
# Configures and builds into build/; arguments go to the configure step (say, -DTITHEBOOK_WERROR=ON).
# Only the work done is shown, so a build with nothing to do prints one line.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)" | { grep -v -E '^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target) ' || true; }
echo "Built in build/."
