#!/usr/bin/env bash
# Makes the packages people install, into build-package/packages (or $PACKAGE_OUT):
#   tessellon_<version>_amd64.deb           the Debian package (CPack)
#   Tessellon-<version>-win64-cli.zip       tessellon-trim.exe and tessellon-db.exe,
#                                           whenever MinGW-w64 is installed
#   Tessellon-<version>-win64.zip           the three .exe, portable from its folder
#   Tessellon-<version>-win64-setup.exe     a per-user installer (NSIS)
#                                           (both only where the static Qt for Windows
#                                           of tools/windows/build-qt.sh is installed)
#   SHA256SUMS                              of every package made
# The version is the CMake project's, read back from the configured build.
#   --check   then checks the .deb (tools/check-package.sh)
#   --no-windows  the .deb alone
set -euo pipefail
cd "$(dirname "$0")/.."
check= windows=1
for arg in "$@"; do
  case $arg in
    --check) check=1 ;;
    --no-windows) windows= ;;
    *) echo "usage: $0 [--check] [--no-windows]" >&2; exit 2 ;;
  esac
done
build=${PACKAGE_BUILD:-build-package}
out=$(realpath -m "${PACKAGE_OUT:-$build/packages}")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
umask 022

. tools/apt.sh
ensure_packages dpkg-dev file gzip

echo "== The Debian package"
# Debian's own compiler and linker flags (hardening: fortified calls, a read-only
# relocation table), the ones a package built by dpkg-buildpackage would get.
# Given on every configure: CMake reads CFLAGS and the rest only into a new build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSELLON_TESTS=OFF -DTESSELLON_BENCH=OFF \
      -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
mkdir -p "$out"
rm -f "$out"/tessellon_*.deb "$out"/Tessellon-*.zip "$out"/Tessellon-*-setup.exe "$out/SHA256SUMS"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
deb=$out/tessellon_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }
echo "   $(basename "$deb")"

if [ -n "$windows" ] && command -v x86_64-w64-mingw32-g++ >/dev/null; then
  gui=
  [ -f "$(realpath -m "${QT_WIN_PREFIX:-$HOME/.cache/tessellon/qt-win64}")/lib/libQt5Widgets.a" ] && gui=--gui
  echo "== The Windows packages${gui:+ (with the window program)}"
  tools/windows/package.sh $gui "$out"
fi

(cd "$out" && shopt -s nullglob && sha256sum tessellon_*.deb Tessellon-* > SHA256SUMS)
echo "== In $out"
(cd "$out" && ls -l)
if [ -n "$check" ]; then
  tools/check-package.sh "$deb"
fi
