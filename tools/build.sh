#!/usr/bin/env bash
# Configures and builds into build/ (and the sanitizer build of the core into
# build/asan when asked). Shared by ./run, ./test and CI.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
if [ "${1:-}" = "--asan" ]; then
  cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSELLON_GUI=OFF \
        -DTESSELLON_SANITIZE=ON -DTESSELLON_BENCH=OFF >/dev/null
  cmake --build build/asan -j"$jobs"
fi
