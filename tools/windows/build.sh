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

packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The toolchain only counts on the first configure of a folder.
if [ ! -f "$out/CMakeCache.txt" ]; then
  cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DTESSELLON_GUI=OFF -DTESSELLON_TESTS=OFF -DTESSELLON_BENCH=OFF >/dev/null
fi
cmake --build "$out" -j"$jobs" --target tessellon-trim tessellon-db tessellon-wincheck
