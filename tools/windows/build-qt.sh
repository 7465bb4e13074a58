#!/usr/bin/env bash
# Cross-builds a static, release-only Qt 5.15 (qtbase: Core, Gui, Widgets,
# Concurrent and the Windows platform plugin) for 64-bit Windows with the MinGW-w64
# toolchain, from Debian's own qtbase source package, the same Qt version the Linux
# build uses. Installs it under $QT_WIN_PREFIX (default ~/.cache/tessellon/qt-win64)
# and reuses an existing install. The window program's Windows build is to link
# against it.
#
# Slow: it compiles all of qtbase (48 minutes on two cores beside other work),
# so run it once per machine. The work folder ($QT_WIN_WORK) needs 1.7 GB while
# building; the install takes 135 MB.
set -euo pipefail
cd "$(dirname "$0")/../.."
prefix=${QT_WIN_PREFIX:-$HOME/.cache/tessellon/qt-win64}
work=${QT_WIN_WORK:-$HOME/.cache/tessellon/qt-win64-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -x "$prefix/bin/qmake" ] && [ -f "$prefix/lib/libQt5Widgets.a" ]; then
  echo "Qt for Windows is already installed in $prefix"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
packages=(g++-mingw-w64-x86-64-posix dpkg-dev perl python3 make)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Source packages come from a list of their own, so the machine's binary sources
# stay as they are.
src_list=/etc/apt/sources.list.d/tessellon-src.list
if [ ! -f "$src_list" ]; then
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" | $SUDO tee "$src_list" >/dev/null
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ -n "${need_update:-}" ]; then
  $SUDO apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p "$work"
cd "$work"
src=$(ls -d qtbase-opensource-src-*/ 2>/dev/null | head -n1 || true)
if [ -z "$src" ]; then
  # apt-get source checks the package's signature against Debian's keyring.
  apt-get source --download-only qtbase-opensource-src >/dev/null
  dpkg-source --no-check -x qtbase-opensource-src_*.dsc >/dev/null 2>&1 || dpkg-source -x qtbase-opensource-src_*.dsc >/dev/null
  src=$(ls -d qtbase-opensource-src-*/ | head -n1)
fi
src=${src%/}
echo "Qt source: $work/$src"

# Debian's source leaves out the Wintab header (its licence forbids changes), so
# the Windows plugin is built without Wintab tablets. Pens still reach Qt through
# Windows' own pointer messages, and the program takes no tablet input anyway.
plugin="$src/src/plugins/platforms/windows"
sed -i 's/^qtConfig(tabletevent) {/CONFIG(tessellon_wintab) {/' "$plugin/windows.pri"
sed -i 's/QT_CONFIG(tabletevent)/0/' "$plugin/qwindowscontext.cpp"

mkdir -p build
cd build
if [ ! -f Makefile ]; then
  "../$src/configure" -prefix "$prefix" -extprefix "$prefix" \
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
    -opensource -confirm-license -release -static -static-runtime \
    -nomake examples -nomake tests -no-compile-examples \
    -no-opengl -no-dbus -no-icu -no-openssl -no-sql-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-pcre -qt-harfbuzz \
    -platform linux-g++ 2>&1 | tail -n 30
fi
make -j"$jobs" >make.log 2>&1 || { tail -n 40 make.log; exit 1; }
make install >install.log 2>&1 || { tail -n 20 install.log; exit 1; }
echo "Installed Qt for Windows in $prefix"
