#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, benchmarks or tools) into build-package/, makes
# the Debian package there, build-package/tithebook_<version>_<architecture>.deb, and checks it with lintian:
# an error or a warning fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package -j"$(nproc)" | { grep -v -E '^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target) ' || true; }
cd build-package
cpack -G DEB | grep "package: "
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)
# lintian warns that it runs as root, which is no finding on the package.
lintian --fail-on error,warning "tithebook_${version}_$(dpkg --print-architecture).deb" 2>&1 |
  { grep -v "running with root privileges is not recommended" || true; }
