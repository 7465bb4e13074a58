#!/usr/bin/env bash
# Runs the Windows window program (tessellon.exe) under Wine on a virtual display
# and drives it through a trim the way a user does, by keyboard: the main window,
# the world chooser (the sample world sits in the game's Windows worlds folder of a
# throwaway Wine prefix), the world window's form, the confirmation (Enter there
# must cancel; the trim starts only from the box's own Trim button), the backup
# question and the prune window's closing message. The Linux window program is
# driven through the same steps on a copy of the same world; both must end with
# the same database (tessellon-db dump) and the same prune log, apart from the
# lines that name folders or times. Screenshots of every step go to
# build-windows/screenshots (wine-*.png, and linux-*.png to compare).
# Also checks that tessellon.exe, started alone in an empty folder, makes its data
# and logs folders. Needs the static Qt for Windows (tools/windows/build-qt.sh);
# installs wine64, xvfb, xdotool and imagemagick when missing (as root or with sudo).
# Environment:
#   WIN_BUILD    the Windows build folder (build-windows)
#   LINUX_BUILD  the Linux build folder, with the window program (build)
#   QT_WIN_PREFIX  the static Qt for Windows (~/.cache/tessellon/qt-win64)
#   TESSELLON_GUI_WORLD  the sample world to use (rbedrock-example2-1.21.72)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
win_build=$(realpath -m "${WIN_BUILD:-build-windows}")
linux_build=$(realpath -m "${LINUX_BUILD:-build}")
worlds=$(realpath -m "${TESSELLON_WORLDS_DIR:-$root/../shared/worlds}")
sample=${TESSELLON_GUI_WORLD:-rbedrock-example2-1.21.72}
shots=$win_build/screenshots
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offers to install Mono or Gecko
export TZ=UTC
started=$SECONDS

# The request typed into the form: x1, x2, z1, z2 per dimension, in the form's
# order. The Overworld rectangle keeps about half of the sample world's chunks.
overworld=(-64 48 -80 32)
nether=(-50 50 -50 50)
end=(-20 20 -20 20)

. tools/apt.sh
ensure_packages wine64 xvfb xdotool imagemagick
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

echo "== Building"
WIN_BUILD=$win_build tools/windows/build.sh --gui >/dev/null
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$linux_build" -j"${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target tessellon tessellon-db >/dev/null
exe=$win_build/bin/tessellon.exe
db_tool=$linux_build/bin/tessellon-db
echo "   tessellon.exe: $(du -h "$exe" | cut -f1)"

tmp=$(mktemp -d)
app_pid=
xvfb_pid=
export WINEPREFIX=$tmp/wine-prefix
cleanup() {
  set +e
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -d "$WINEPREFIX" ] && "$wineserver" -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A display number nobody uses, so this runs beside a desktop or another test.
for n in $(seq 91 150); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=:$n
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

echo "== Making the Wine prefix"
"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w
win_env() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
local_app_data=$(unix_path "$(win_env LOCALAPPDATA)")
[ -d "$local_app_data" ] || { echo "no LOCALAPPDATA folder in the Wine prefix" >&2; exit 1; }

# The game's own folder layout; the world folder gets a name like the game's.
game_worlds=Packages/Microsoft.MinecraftUWP_8wekyb3d8bbwe/LocalState/games/com.mojang/minecraftWorlds
folder="Kq3vZWFsAAA="
place_world() {  # worlds-folder
  mkdir -p "$1"
  cp -R "$worlds/$sample" "$1/$folder"
  # Copies of read-only sample files stay read-only; the folders must be writable.
  find "$1/$folder" -type d -exec chmod u+w {} +
  chmod -R u+w "$1/$folder"
}
wine_world=$local_app_data/$game_worlds/$folder
linux_home=$tmp/linux-home
linux_world=$linux_home/share/$game_worlds/$folder
place_world "$(dirname "$wine_world")"
place_world "$(dirname "$linux_world")"
place_world "$tmp/pristine"
world_name=$(cat "$wine_world/levelname.txt")
# The world window's title, as a pattern that takes the name's characters literally.
world_title="^Tessellon - $(printf '%s' "$world_name" | sed 's/[][\.*^$(){}?+|]/\\&/g')\$"

snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

# --- Driving the program --------------------------------------------------------

app_alive() { kill -0 "$app_pid" 2>/dev/null; }

# The newest visible window whose title matches; fails after $2 seconds or when the
# program has ended.
wait_window() {  # title-regex seconds
  local deadline=$((SECONDS + $2)) ids
  while [ $SECONDS -lt "$deadline" ]; do
    ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)
    if [ -n "$ids" ]; then
      echo "$ids" | tail -n1
      return 0
    fi
    app_alive || return 1
    sleep 0.3
  done
  return 1
}

# The window is given the keyboard (there is no window manager to do it), then
# the keys go to it through the X server, as a keyboard's would.
keys_to() {  # window key...
  local w=$1 i
  shift
  xdotool windowfocus "$w" 2>/dev/null || true
  for i in $(seq 20); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ] && break
    sleep 0.1
  done
  # Wine makes the window active after the X server has focused it.
  sleep 0.5
  xdotool key --delay 60 "$@"
  sleep 0.3
}

gone() {  # window seconds: true once the window is no longer shown
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt "$deadline" ]; do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.2
  done
  return 1
}

# Presses keys in a window until it closes: a key that reaches Wine while it is
# still making the window active is lost. Only for keys that close the window,
# so a second press never lands on a window after it.
press_until_gone() {  # window key...
  local w=$1 try
  shift
  for try in 1 2 3; do
    keys_to "$w" "$@"
    gone "$w" 5 && return 0
  done
  return 1
}

shot() {  # side name
  sleep 0.5
  import -window root "$shots/$1-$2.png"
}

# Types a number into the focused field and moves on. The fields check every
# keystroke, and a lone "-" is not a number yet, so the digits go first and the
# sign is put in front of them, as a user would have to.
type_field() {  # value
  local v=$1 digits=${1#-}
  local keys=() i
  for ((i = 0; i < ${#digits}; i++)); do keys+=("${digits:i:1}"); done
  [ "$v" = "$digits" ] || keys+=(Home minus)
  xdotool key --delay 60 "${keys[@]}" Tab
}

# One run of the program from the main window to the closing message of a trim.
# Fails (returning 1) at the first step whose window does not appear.
drive() {  # side run-folder
  local side=$1 run=$2 w
  step() { echo "   $side: $*"; }
  w=$(wait_window '^Tessellon$' 120) || { fail "$side: the main window did not appear"; return 1; }
  shot "$side" 1-main
  keys_to "$w" ctrl+o
  w=$(wait_window '^Choose Minecraft World' 60) || { fail "$side: Ctrl+O opened no world chooser"; return 1; }
  shot "$side" 2-chooser
  keys_to "$w" Down space Return
  w=$(wait_window "$world_title" 60) || { fail "$side: the chosen world did not open"; return 1; }
  step "world window open"
  # The first Tab reaches the Overworld's first field; the fields follow, then the
  # three "Include in Trim" boxes.
  keys_to "$w" Tab
  local v
  for v in "${overworld[@]}" "${nether[@]}" "${end[@]}"; do type_field "$v"; done
  xdotool key --delay 60 space Tab space Tab space
  shot "$side" 3-world

  # Enter in the confirmation keeps the world as it is.
  local before
  before=$(snapshot "$(world_of "$side")")
  keys_to "$w" ctrl+t
  w=$(wait_window '^Confirm Trim$' 60) || { fail "$side: Ctrl+T showed no confirmation"; return 1; }
  shot "$side" 4-confirm
  press_until_gone "$w" Return || { fail "$side: Enter did not close the confirmation"; return 1; }
  sleep 1
  if xdotool search --onlyvisible --name '^Backup World\?$' >/dev/null 2>&1; then
    fail "$side: Enter in the confirmation went on to the trim"
    return 1
  fi
  [ "$before" = "$(snapshot "$(world_of "$side")")" ] || fail "$side: a cancelled trim changed the world"
  step "Enter cancelled the confirmation; the world is unchanged"

  # The trim, confirmed with the box's Trim button: Tab moves from Cancel to it.
  w=$(wait_window "$world_title" 10) || { fail "$side: the world window is gone"; return 1; }
  keys_to "$w" ctrl+t
  w=$(wait_window '^Confirm Trim$' 60) || { fail "$side: Ctrl+T showed no confirmation"; return 1; }
  keys_to "$w" Tab
  shot "$side" 5-confirm-trim
  xdotool key space
  w=$(wait_window '^Backup World\?$' 30) || { fail "$side: the Trim button led to no backup question"; return 1; }
  shot "$side" 6-backup
  # "No": trim without a copy (the box's "&No" answers to N).
  press_until_gone "$w" n || { fail "$side: N did not answer the backup question"; return 1; }
  w=$(wait_window '^Prune (Completed|Failed|Stopped)' 600) || { fail "$side: the trim showed no closing message"; return 1; }
  shot "$side" 7-done
  step "closing message: $(xdotool getwindowname "$w")"
  # OK is the box's default button.
  press_until_gone "$w" Return || fail "$side: Enter did not close the closing message"
  shot "$side" 8-after
}

world_of() { if [ "$1" = wine ]; then echo "$wine_world"; else echo "$linux_world"; fi; }

stop_app() {
  if app_alive; then kill "$app_pid" 2>/dev/null || true; fi
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

rm -rf "$shots"
mkdir -p "$shots"

echo "== tessellon.exe under Wine"
wine_run=$tmp/wine-run
mkdir -p "$wine_run"
cp "$exe" "$wine_run/"
(cd "$wine_run" && exec "$wine" ./tessellon.exe >"$tmp/wine-app.log" 2>&1) &
app_pid=$!
wine_ok=1
drive wine "$wine_run" || wine_ok=
for f in data logs data/about.txt; do
  [ -e "$wine_run/$f" ] || fail "wine: tessellon.exe did not make $f beside itself"
done
stop_app
"$wineserver" -k 2>/dev/null || true

echo "== The Linux window program"
linux_run=$tmp/linux-run
mkdir -p "$linux_run"
(cd "$linux_run" && HOME=$linux_home XDG_DATA_HOME=$linux_home/share XDG_CONFIG_HOME=$linux_home/config \
  XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=xcb exec "$linux_build/bin/tessellon" >"$tmp/linux-app.log" 2>&1) &
app_pid=$!
linux_ok=1
drive linux "$linux_run" || linux_ok=
stop_app

echo "== Comparing"
prune_log() { ls -t "$1"/logs/Prune*.txt 2>/dev/null | head -n1; }
# Lines that name the world's folder or the log file, or tell the time, differ by
# nature; Windows writes CRLF line ends.
clean_log() {  # file world-folder-as-the-program-names-it
  tr -d '\r' <"$1" | grep -v -F "$2" | grep -v -E '^(Process took |Log file saved at: )' || true
}
if [ -n "$wine_ok" ] && [ -n "$linux_ok" ]; then
  wlog=$(prune_log "$wine_run")
  llog=$(prune_log "$linux_run")
  if [ -z "$wlog" ] || [ -z "$llog" ]; then
    fail "no prune log file (Wine: ${wlog:-none}, Linux: ${llog:-none})"
  else
    wine_folder=$("$wine" winepath -w "$wine_world" 2>/dev/null | tr -d '\r' | tr '\\' '/')
    cp "$wlog" "$shots/wine-prune-log.txt"
    cp "$llog" "$shots/linux-prune-log.txt"
    if ! diff <(clean_log "$llog" "$linux_world") <(clean_log "$wlog" "$wine_folder") >"$tmp/log.diff"; then
      fail "the prune logs differ:"
      cat "$tmp/log.diff"
    else
      echo "   prune logs: $(wc -l <"$wlog") lines each, $(
        diff <(tr -d '\r' <"$llog") <(tr -d '\r' <"$wlog") | grep -c '^<' || true) of them differing (folders, times)"
    fi
  fi
  if ! diff <("$db_tool" dump "$linux_world/db" 2>&1) <("$db_tool" dump "$wine_world/db" 2>&1) >/dev/null; then
    fail "the database dumps differ"
  else
    echo "   database dumps: the same ($("$db_tool" dump "$wine_world/db" | wc -l) lines)"
  fi
  if ! diff <(ls "$linux_world/db") <(ls "$wine_world/db") >/dev/null; then
    fail "different database files: $(ls "$linux_world/db" | tr '\n' ' ') / $(ls "$wine_world/db" | tr '\n' ' ')"
  fi
  diff -r --exclude=db "$linux_world" "$wine_world" >/dev/null || fail "the world folders differ outside db"
  # The trim really trimmed: a world with nothing deleted would compare equal too.
  if diff <("$db_tool" dump "$tmp/pristine/$folder/db" 2>&1) <("$db_tool" dump "$wine_world/db" 2>&1) >/dev/null; then
    fail "the trim deleted nothing"
  fi
fi

echo "== Screenshots in $shots"
echo "== $((SECONDS - started)) s in all"
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All window program checks under Wine passed"
