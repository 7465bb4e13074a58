#!/usr/bin/env bash
# Configures and builds the "default" preset into build/ (and the "asan" preset,
# the Qt-free core under the sanitizers, into build-asan/ when asked). Shared by
# ./run, ./test and CI; CMakePresets.json holds the settings of each build.
set -euo pipefail
cd "$(dirname "$0")/.."
# TESSELLON_JOBS caps the parallel jobs where several builds share a machine.
jobs=${TESSELLON_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
if [ "${1:-}" = "--asan" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j"$jobs"
fi
