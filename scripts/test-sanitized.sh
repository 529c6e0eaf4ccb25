#!/usr/bin/env bash
# Builds every target with clang and the address and undefined-behaviour sanitizers into
# build-sanitize/, and runs every test there: any report of either ends the program under test,
# so it fails its test. Arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DTITHEBOOK_WERROR=ON -DTITHEBOOK_SANITIZE=address,undefined -DTITHEBOOK_BENCH=OFF "$@" >/dev/null
cmake --build build-sanitize -j"$(nproc)" | { grep -v -E '^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target) ' || true; }
# Leaks inside the system's own libraries (fontconfig, the window system) are theirs, not ours.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/leaks.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
