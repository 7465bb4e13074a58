#!/usr/bin/env bash
# Runs the Windows build of tessellon-trim under Wine and holds it against the Linux
# build:
#   1. every world in ../shared/worlds, trimmed by both with the same request, ends
#      with the same database (tessellon-db dump), the same files and the same log;
#   2. a world whose database another process holds is refused with exit code 3
#      and left exactly as it was;
#   3. a world folder, backup and log file with non-ASCII names work;
#   4. --list finds the worlds in the game's Windows folders, newest first;
#   5. the platform layer's own checks (tessellon-wincheck platform) pass;
#   6. the command-line zip (tools/windows/package.sh), unpacked: its
#      tessellon-trim.exe prints the project's version and trims a world as the
#      Linux build does.
# Installs wine64 when missing (as root or with sudo). Environment:
#   WIN_BUILD    the Windows build folder (build-windows)
#   LINUX_BUILD  a Linux build folder for tessellon-trim and tessellon-db (build when it
#                is configured, else WIN_BUILD/linux, configured here without Qt)
#   WINEPREFIX   the Wine prefix (WIN_BUILD/wine-prefix; made on first use)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
win_build=$(realpath -m "${WIN_BUILD:-build-windows}")
if [ -n "${LINUX_BUILD:-}" ]; then
  linux_build=$(realpath -m "$LINUX_BUILD")
elif [ -f build/CMakeCache.txt ]; then
  linux_build=$root/build
else
  linux_build=$win_build/linux
fi
worlds=$(realpath -m "${TESSELLON_WORLDS_DIR:-$root/../shared/worlds}")
export WINEPREFIX=$(realpath -m "${WINEPREFIX:-$win_build/wine-prefix}")
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offers to install Mono or Gecko
export TZ=UTC
started=$SECONDS
phase=$SECONDS
timing() { echo "   ($1: $((SECONDS - phase)) s)"; phase=$SECONDS; }

. tools/apt.sh
if ! dpkg-query -W -f='${Status}' wine64 2>/dev/null | grep -q "install ok installed"; then
  ensure_packages wine64
  timing "installing wine64"
fi
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine)

echo "== Building for Windows"
WIN_BUILD=$win_build tools/windows/build.sh >/dev/null
echo "== Building for Linux"
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELLON_GUI=OFF \
        -DTESSELLON_TESTS=OFF -DTESSELLON_BENCH=OFF >/dev/null
fi
cmake --build "$linux_build" -j"${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target tessellon-trim tessellon-db >/dev/null
timing "builds"

trim_exe=$win_build/bin/tessellon-trim.exe
wincheck=$win_build/bin/tessellon-wincheck.exe
linux_trim=$linux_build/bin/tessellon-trim
db_tool=$linux_build/bin/tessellon-db

tmp=$(mktemp -d)
holders=()
cleanup() {
  for pid in "${holders[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ ! -d "$WINEPREFIX" ]; then
  "$wine" wineboot --init >/dev/null 2>&1 || true
  timing "making the Wine prefix"
fi

# Copies of the shared worlds keep their files' modes: the read-only ones are how
# world files arrive from read-only media, and Windows refuses to delete those
# unless asked properly. Folders are made writable so this runs without root.
copy_world() {
  cp -R "$1" "$2"
  find "$2" -type d -exec chmod u+w {} +
}

# Trim logs end with the run's duration, and Windows writes CRLF line ends.
# The Windows build compresses with zlib and the Linux build with libdeflate, so
# the database sizes the optimize step logs may differ by a few kilobytes.
clean_log() {
  tr -d '\r' <"$1" | grep -v '^Process took ' |
    sed -E 's/^( \|- (Size before|Optimizing complete\. Size after): ).*/\1#/' || true
}

# Everything about a trimmed world folder that must not depend on the platform:
# the database's logical content, the database's file names and every other file.
same_world() {  # what linux_copy wine_copy
  local what=$1 a=$2 b=$3
  if ! diff <("$db_tool" dump "$a/db" 2>&1) <("$db_tool" dump "$b/db" 2>&1) >/dev/null; then
    fail "$what: the database dumps differ"
  fi
  if ! diff <(ls "$a/db") <(ls "$b/db") >/dev/null; then
    fail "$what: different database files: $(ls "$a/db" | tr '\n' ' ') / $(ls "$b/db" | tr '\n' ' ')"
  fi
  if ! diff -r --exclude=db "$a" "$b" >/dev/null; then fail "$what: files outside db differ"; fi
}

request=(--overworld -100,-100,100,100 --nether -50,-50,50,50 --end -20,-20,20,20 --optimize)

echo "== Every shared world, trimmed on Linux and under Wine"
mkdir -p "$tmp/linux" "$tmp/wine"
for src in "$worlds"/*/; do
  w=$(basename "$src")
  copy_world "$src" "$tmp/linux/$w"
  copy_world "$src" "$tmp/wine/$w"
  rc_linux=0; rc_wine=0
  (cd "$tmp/linux" && "$linux_trim" "$w" "${request[@]}" >"$tmp/linux-$w.log" 2>&1) || rc_linux=$?
  (cd "$tmp/wine" && "$wine" "$trim_exe" "$w" "${request[@]}" >"$tmp/wine-$w.log" 2>&1) || rc_wine=$?
  if [ "$rc_linux" != 0 ] || [ "$rc_wine" != 0 ]; then
    fail "$w: exit codes $rc_linux (Linux) and $rc_wine (Wine)"
    tail -5 "$tmp/wine-$w.log"
    continue
  fi
  if ! diff <(clean_log "$tmp/linux-$w.log") <(clean_log "$tmp/wine-$w.log"); then fail "$w: the logs differ"; fi
  same_world "$w" "$tmp/linux/$w" "$tmp/wine/$w"
  echo "   $w: $(grep -c . "$tmp/wine-$w.log") log lines, $(ls "$tmp/wine/$w/db" | wc -l) database files"
done
timing "world trims"

echo "== A database held by another process is refused"
lock_world=$(ls -d "$worlds"/*/ | head -1)
snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
for holder in wine-lock wine-share linux-lock; do
  case_dir=$tmp/held-$holder
  mkdir -p "$case_dir"
  copy_world "$lock_world" "$case_dir/w"
  touch "$case_dir/w/db/LOCK" "$case_dir/stop"
  case $holder in
    wine-lock)  "$wine" "$wincheck" hold lock "$case_dir/w/db" "$case_dir/stop" >"$case_dir/held" 2>&1 & ;;
    wine-share) "$wine" "$wincheck" hold share "$case_dir/w/db" "$case_dir/stop" >"$case_dir/held" 2>&1 & ;;
    # The same whole-file lock the Linux build takes; Wine maps its locks onto these.
    linux-lock) python3 -c '
import fcntl, os, sys, time
f = open(sys.argv[1], "r+")
fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
print("held", flush=True)
while os.path.exists(sys.argv[2]): time.sleep(0.05)
' "$case_dir/w/db/LOCK" "$case_dir/stop" >"$case_dir/held" 2>&1 & ;;
  esac
  pid=$!
  holders+=("$pid")
  for _ in $(seq 600); do grep -q held "$case_dir/held" 2>/dev/null && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if ! grep -q held "$case_dir/held"; then
    fail "$holder: the holder did not take the database: $(cat "$case_dir/held")"
    rm -f "$case_dir/stop"; wait "$pid" || true
    continue
  fi
  before=$(snapshot "$case_dir/w")
  rc=0
  (cd "$case_dir" && "$wine" "$trim_exe" w "${request[@]}" >"$case_dir/out" 2>&1) || rc=$?
  [ "$rc" = 3 ] || fail "$holder: exit code $rc instead of 3 while the database is held"
  grep -q "in use" "$case_dir/out" || fail "$holder: the log does not say the database is in use"
  if [ "$holder" = wine-lock ]; then
    rc=0
    (cd "$case_dir" && "$linux_trim" w "${request[@]}" >"$case_dir/out-linux" 2>&1) || rc=$?
    [ "$rc" = 3 ] || fail "$holder: the Linux build got exit code $rc instead of 3"
  fi
  [ "$before" = "$(snapshot "$case_dir/w")" ] || fail "$holder: the refused world was changed"
  rm -f "$case_dir/stop"
  wait "$pid" || fail "$holder: the holder failed"
  rc=0
  (cd "$case_dir" && "$wine" "$trim_exe" w "${request[@]}" >"$case_dir/out" 2>&1) || rc=$?
  [ "$rc" = 0 ] || fail "$holder: exit code $rc after the holder let go"
  echo "   $holder: refused with exit code 3, trimmed once released"
done
timing "held databases"

echo "== Non-ASCII world folder, world name, backup and log file"
name='Mündo ✓ 世界'
for side in linux wine; do
  parent="$tmp/$side-ü/Tëst 目录"
  mkdir -p "$parent"
  copy_world "$lock_world" "$parent/Wörld ✓ 世界"
  printf '%s' "$name" >"$parent/Wörld ✓ 世界/levelname.txt"
done
rc_linux=0; rc_wine=0
(cd "$tmp/linux-ü/Tëst 目录" && "$linux_trim" "Wörld ✓ 世界" "${request[@]}" --backup --log "../lög ✓.txt" \
  >/dev/null 2>&1) || rc_linux=$?
(cd "$tmp/wine-ü/Tëst 目录" && "$wine" "$trim_exe" "Wörld ✓ 世界" "${request[@]}" --backup --log "../lög ✓.txt" \
  >/dev/null 2>&1) || rc_wine=$?
if [ "$rc_linux" != 0 ] || [ "$rc_wine" != 0 ]; then
  fail "non-ASCII: exit codes $rc_linux (Linux) and $rc_wine (Wine)"
else
  before=$failures
  listing() { (cd "$1" && find . -path '*/db/*' -prune -o -print | LC_ALL=C sort); }
  if ! diff <(listing "$tmp/linux-ü") <(listing "$tmp/wine-ü"); then fail "non-ASCII: different files were made"; fi
  for world in "Wörld ✓ 世界" "Wörld ✓ 世界-Backup[1]"; do
    if [ -d "$tmp/wine-ü/Tëst 目录/$world" ]; then
      same_world "non-ASCII $world" "$tmp/linux-ü/Tëst 目录/$world" "$tmp/wine-ü/Tëst 目录/$world"
    else
      fail "non-ASCII: no folder $world"
    fi
  done
  if ! diff <(clean_log "$tmp/linux-ü/lög ✓.txt") <(clean_log "$tmp/wine-ü/lög ✓.txt"); then
    fail "non-ASCII: the log files differ"
  fi
  [ "$failures" != "$before" ] || echo "   trimmed, backed up as \"Wörld ✓ 世界-Backup[1]\", log written"
fi
timing "non-ASCII"

echo "== --list reads the game's Windows world folders"
win_path() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
appdata=$(win_path APPDATA)
localappdata=$(win_path LOCALAPPDATA)
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
list_root=$(unix_path "$appdata/Minecraft Bedrock")
uwp_root=$(unix_path "$localappdata/Packages/Microsoft.MinecraftUWP_8wekyb3d8bbwe")
rm -rf "$list_root" "$uwp_root"
make_listed() {  # worlds-folder id name date
  mkdir -p "$1/$2"
  printf '%s' "$3" >"$1/$2/levelname.txt"
  printf 'level' >"$1/$2/level.dat"
  touch -d "$4" "$1/$2/levelname.txt"
}
make_listed "$list_root/Users/2535412345678901/games/com.mojang/minecraftWorlds" "AAAAAA==" "Älpha ✓" "2024-01-02 03:04:00 UTC"
make_listed "$list_root/Users/Shared/games/com.mojang/minecraftWorlds" "Wörld ✓" "Gämma" "2023-05-06 07:08:00 UTC"
make_listed "$uwp_root/LocalState/games/com.mojang/minecraftWorlds" "BBBBBB==" "Beta 世界" "2025-06-07 08:09:00 UTC"
slashes() { printf '%s' "$1" | tr '\\' '/'; }
expected=$(printf '%s\t%s\t%s\n' \
  "2025-06-07 08:09" "Beta 世界" "$(slashes "$localappdata")/Packages/Microsoft.MinecraftUWP_8wekyb3d8bbwe/LocalState/games/com.mojang/minecraftWorlds/BBBBBB==" \
  "2024-01-02 03:04" "Älpha ✓" "$(slashes "$appdata")/Minecraft Bedrock/Users/2535412345678901/games/com.mojang/minecraftWorlds/AAAAAA==" \
  "2023-05-06 07:08" "Gämma" "$(slashes "$appdata")/Minecraft Bedrock/Users/Shared/games/com.mojang/minecraftWorlds/Wörld ✓")
rc=0
actual=$("$wine" "$trim_exe" --list 2>"$tmp/list-err" | tr -d '\r') || rc=$?
rm -rf "$list_root" "$uwp_root"
if [ "$rc" != 0 ] || [ "$actual" != "$expected" ]; then
  fail "--list (exit code $rc) printed:"
  printf '%s\n' "$actual" "expected:" "$expected"
else
  echo "   three worlds in two locations, newest first"
fi
timing "--list"

echo "== Platform layer checks"
mkdir -p "$tmp/plätform ✓"
(cd "$tmp" && "$wine" "$wincheck" platform "plätform ✓") || fail "platform layer checks"
timing "platform checks"

echo "== The command-line zip, unpacked"
mkdir -p "$tmp/packages" "$tmp/unzipped" "$tmp/zip-work"
WIN_BUILD=$win_build tools/windows/package.sh "$tmp/packages" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win_build/CMakeCache.txt")
zip=$tmp/packages/Tessellon-$version-win64-cli.zip
if [ ! -f "$zip" ]; then
  fail "no $(basename "$zip")"
else
  (cd "$tmp/unzipped" && cmake -E tar xf "$zip")
  unzipped=$tmp/unzipped/Tessellon-$version-win64-cli
  for f in tessellon-trim.exe tessellon-db.exe data/about.txt data/built-blocks.txt README.txt LICENSE.txt OFL.txt; do
    [ -f "$unzipped/$f" ] || fail "the zip has no $f"
  done
  got=$(cd "$tmp/zip-work" && "$wine" "$unzipped/tessellon-trim.exe" --version 2>&1 | tr -d '\r') || true
  [ "$got" = "tessellon-trim $version" ] || fail "the zip's tessellon-trim.exe --version printed \"$got\""
  copy_world "$lock_world" "$tmp/zip-work/w"
  copy_world "$lock_world" "$tmp/zip-linux"
  rc=0
  (cd "$tmp/zip-work" && "$wine" "$unzipped/tessellon-trim.exe" w "${request[@]}" >"$tmp/zip-trim.log" 2>&1) || rc=$?
  "$linux_trim" "$tmp/zip-linux" "${request[@]}" >/dev/null 2>&1 || fail "the Linux trim beside the zip's failed"
  if [ "$rc" != 0 ]; then
    fail "the zip's tessellon-trim.exe exited with $rc"
    tail -5 "$tmp/zip-trim.log"
  else
    same_world "zip" "$tmp/zip-linux" "$tmp/zip-work/w"
    echo "   $(basename "$zip"): tessellon-trim $version, a trim the same as on Linux"
  fi
fi
timing "command-line zip"

echo "== $((SECONDS - started)) s in all"
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All Wine checks passed"
