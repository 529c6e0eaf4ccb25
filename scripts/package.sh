#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, benchmarks or tools) into build-package/, and makes
# the Debian package there: build-package/tithebook_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package -j"$(nproc)"
cd build-package
cpack -G DEB
