#!/usr/bin/env bash
# Cross-builds the Qt-free core and the command-line tools for 64-bit Windows as
# static .exe files (tessellon-trim.exe, tessellon-db.exe and the Wine test helper
# tessellon-wincheck.exe) into build-windows/bin, or into $WIN_BUILD/bin.
#   --gui  also builds the window program, tessellon.exe, as one static .exe with
#          its pictures and fonts inside, against the static Qt for Windows that
#          tools/windows/build-qt.sh installs in $QT_WIN_PREFIX
#          (~/.cache/tessellon/qt-win64).
# Needs the Debian packages g++-mingw-w64-x86-64-posix, libz-mingw-w64-dev and
# nlohmann-json3-dev (the host's headers serve the Windows build too)
# (installs them when missing and run as root or with sudo).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${WIN_BUILD:-build-windows}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
gui=
for arg in "$@"; do
  case $arg in
    --gui) gui=1 ;;
    *) echo "usage: $0 [--gui]" >&2; exit 2 ;;
  esac
done

targets=(tessellon-trim tessellon-db tessellon-wincheck)
qt=$(realpath -m "${QT_WIN_PREFIX:-$HOME/.cache/tessellon/qt-win64}")
if [ -n "$gui" ]; then
  if [ ! -f "$qt/lib/libQt5Widgets.a" ] || [ ! -f "$qt/lib/cmake/Qt5/Qt5Config.cmake" ]; then
    echo "No static Qt for Windows in $qt." >&2
    echo "Build it first with tools/windows/build-qt.sh (once per machine; it takes a while)," >&2
    echo "or point QT_WIN_PREFIX at an existing install." >&2
    exit 1
  fi
fi

. tools/apt.sh
ensure_packages g++-mingw-w64-x86-64-posix libz-mingw-w64-dev nlohmann-json3-dev cmake ninja-build

# The toolchain only counts on the first configure of a folder.
if [ ! -f "$out/CMakeCache.txt" ]; then
  cmake --preset windows -B "$out" >/dev/null
fi
if [ -z "$gui" ] && grep -q '^TESSELLON_GUI:BOOL=ON' "$out/CMakeCache.txt" && [ ! -f "$qt/lib/libQt5Widgets.a" ]; then
  # Configured with the window program earlier, but its Qt is gone: the tools
  # alone still build.
  cmake -B "$out" -DTESSELLON_GUI=OFF >/dev/null
fi
if [ -n "$gui" ]; then
  # Configured every time, so a Qt in another prefix is followed.
  cmake -B "$out" -DTESSELLON_GUI=ON -DTESSELLON_WIN_QT_PREFIX:PATH="$qt" -DQt5_DIR:PATH="$qt/lib/cmake/Qt5" >/dev/null
  targets+=(tessellon)
fi
cmake --build "$out" -j"$jobs" --target "${targets[@]}"
