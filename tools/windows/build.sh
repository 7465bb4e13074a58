#!/usr/bin/env bash
# Cross-builds the Qt-free core and the command-line tools for 64-bit Windows as
# static .exe files (tessellon-trim.exe, tessellon-db.exe and the Wine test helper
# tessellon-wincheck.exe) into build-windows/bin, or into $WIN_BUILD/bin.
# Needs the Debian packages g++-mingw-w64-x86-64-posix and libz-mingw-w64-dev
# (installs them when missing and run as root or with sudo).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${WIN_BUILD:-build-windows}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

. tools/apt.sh
ensure_packages g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake ninja-build

# The toolchain only counts on the first configure of a folder.
if [ ! -f "$out/CMakeCache.txt" ]; then
  cmake --preset windows -B "$out" >/dev/null
fi
cmake --build "$out" -j"$jobs" --target tessellon-trim tessellon-db tessellon-wincheck
