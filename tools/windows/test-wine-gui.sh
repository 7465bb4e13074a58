#!/usr/bin/env bash
# Runs the Windows window program (tessellon.exe) under Wine on a virtual display
# and drives it through a trim the way a user does, by keyboard: the main window,
# the world chooser (the sample world sits in the game's Windows worlds folder of a
# throwaway Wine prefix), the world window's form in its tab order (per
# dimension the "Include in Trim" tick, then X From, X To, Z From, Z To), each
# value read back from the settings file the form writes as it is typed, so a
# changed order fails naming the field; the preview in each map mode, the keep
# areas panel, the confirmation (Enter there must cancel; the trim starts only
# from the box's own Trim button), the backup question, the prune window's
# closing message and, after the trim, the restore window on the backup it made.
# The Linux window program is driven through the same steps on a copy of the
# same world; both must end with the same database (tessellon-db dump) and the
# same prune log, apart from the lines that name folders or times.
# The Windows program runs from the portable zip, unpacked (tools/windows/package.sh
# --gui), and must keep its settings and logs in that folder. Then the installer
# runs silently (/S), the installed program is started from its Start-menu
# shortcut and driven through the same trim, keeping everything in
# %LOCALAPPDATA%\Tessellon, and the uninstaller must remove exactly what the
# installer put there. Screenshots of every step go to build-windows/screenshots
# (wine-*.png, installed-*.png, and linux-*.png to compare).
# Needs the static Qt for Windows (tools/windows/build-qt.sh); installs wine64,
# xvfb, xdotool, imagemagick and nsis when missing (as root or with sudo).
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

# The request typed into the form: X From, X To, Z From, Z To per dimension.
# The Overworld rectangle keeps about half of the sample world's chunks.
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
tmp=$(mktemp -d)
WIN_BUILD=$win_build tools/windows/package.sh --gui "$tmp/packages" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win_build/CMakeCache.txt")
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$linux_build" -j"${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target tessellon tessellon-db >/dev/null
exe=$win_build/bin/tessellon.exe
db_tool=$linux_build/bin/tessellon-db
echo "   tessellon.exe: $(du -h "$exe" | cut -f1)"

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
# The Linux program finds it where the game's launcher for Linux keeps worlds.
linux_world=$linux_home/share/mcpelauncher/games/com.mojang/minecraftWorlds/$folder
place_world "$(dirname "$wine_world")"
place_world "$(dirname "$linux_world")"
place_world "$tmp/pristine"
world_name=$(cat "$wine_world/levelname.txt")
# The world window's title, as a pattern that takes the name's characters literally.
world_title="^Tessellon - $(printf '%s' "$world_name" | sed 's/[][\.*^$(){}?+|]/\\&/g')\$"

snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

# A value of the program's settings file (an INI file: [section], key=value).
setting() {  # file section key
  [ -f "$1" ] || return 0
  tr -d '\r' <"$1" | awk -v s="[$2]" -v k="$3" '
    $0 == s { on = 1; next }
    /^\[/ { on = 0 }
    on { i = index($0, "="); if (i && substr($0, 1, i - 1) == k) { print substr($0, i + 1); exit } }'
}
# The form stores each value as it is typed; waits a little for the last key.
expect_setting() {  # side file section key value what
  local i
  for i in $(seq 30); do
    [ "$(setting "$2" "$3" "$4")" = "$5" ] && return 0
    sleep 0.1
  done
  fail "$1: $6 should hold \"$5\" after typing, but the program stored \"$(setting "$2" "$3" "$4")\""
  return 1
}

# --- Driving the program --------------------------------------------------------

# A program started through its shortcut is not our child (the shell starts it
# and returns): then only the time-outs tell that it is gone.
app_detached=
app_alive() { [ -n "$app_detached" ] || kill -0 "$app_pid" 2>/dev/null; }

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
drive() {  # side run-folder settings-file
  local side=$1 run=$2 settings=$3 w
  step() { echo "   $side: $*"; }
  w=$(wait_window '^Tessellon$' 120) || { fail "$side: the main window did not appear"; return 1; }
  shot "$side" 1-main
  keys_to "$w" ctrl+o
  w=$(wait_window '^Choose Minecraft World' 60) || { fail "$side: Ctrl+O opened no world chooser"; return 1; }
  shot "$side" 2-chooser
  keys_to "$w" Down space Return
  w=$(wait_window "$world_title" 60) || { fail "$side: the chosen world did not open"; return 1; }
  step "world window open"
  fill_form "$side" "$w" "$settings" || return 1
  shot "$side" 3-world
  step "form filled in its tab order, every value read back"
  look_around "$side" "$w" || return 1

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
  # "Yes": the backup, which the restore window below reads (the box's "&Yes"
  # answers to Y).
  press_until_gone "$w" y || { fail "$side: Y did not answer the backup question"; return 1; }
  w=$(wait_window '^Prune (Completed|Failed|Stopped)' 600) || { fail "$side: the trim showed no closing message"; return 1; }
  shot "$side" 7-done
  step "closing message: $(xdotool getwindowname "$w")"
  # OK is the box's default button.
  press_until_gone "$w" Return || fail "$side: Enter did not close the closing message"
  shot "$side" 8-after
  restore_look "$side" || return 1
}

# The form in its own tab order: per dimension the "Include in Trim" tick, then
# X From, X To, Z From and Z To. Each value is read back from the settings file
# the form writes as it is typed, so a field that got another's value is named.
fill_form() {  # side window settings-file
  local side=$1 w=$2 settings=$3 d i
  local dims=(Overworld Nether End)
  local keys=(x1 x2 z1 z2) names=("X From" "X To" "Z From" "Z To")
  local values=("${overworld[@]}" "${nether[@]}" "${end[@]}")
  # Nothing has the keyboard yet: the first Tab reaches the first of the order.
  keys_to "$w" Tab
  for d in 0 1 2; do
    xdotool key space
    expect_setting "$side" "$settings" "${dims[d]}" trim Yes "the ${dims[d]}'s Include in Trim tick" || return 1
    xdotool key Tab
    for i in 0 1 2 3; do
      type_field "${values[d * 4 + i]}"
      expect_setting "$side" "$settings" "${dims[d]}" "${keys[i]}" "${values[d * 4 + i]}" \
        "the ${dims[d]}'s ${names[i]} field" || return 1
    done
  done
}

# The windows beside the trim, each opened, shown and closed again, the world
# unchanged: the preview in its three map modes and the keep areas panel.
look_around() {  # side world-window
  local side=$1 w=$2 before p
  before=$(snapshot "$(world_of "$side")")
  keys_to "$w" ctrl+p
  p=$(wait_window '^Tessellon - Trim Preview$' 60) || { fail "$side: Ctrl+P opened no preview"; return 1; }
  sleep 3  # the count and the terrain
  shot "$side" 3a-preview-terrain
  # Alt+M reaches the map's mode; Down picks the next one.
  keys_to "$p" alt+m Down
  sleep 2
  shot "$side" 3b-preview-data-size
  xdotool key Down
  sleep 4  # the player evidence is read when the mode is first shown
  shot "$side" 3c-preview-player-activity
  press_until_gone "$p" Escape || { fail "$side: Escape did not close the preview"; return 1; }
  echo "   $side: preview shown in its three map modes"
  w=$(wait_window "$world_title" 10) || { fail "$side: the world window is gone after the preview"; return 1; }
  keys_to "$w" ctrl+k
  p=$(wait_window '^Tessellon - Keep Areas$' 60) || { fail "$side: Ctrl+K opened no keep areas panel"; return 1; }
  shot "$side" 3d-keep-areas
  press_until_gone "$p" Escape || { fail "$side: Escape did not close the keep areas panel"; return 1; }
  echo "   $side: keep areas panel shown"
  [ "$before" = "$(snapshot "$(world_of "$side")")" ] || fail "$side: looking at the preview or the areas changed the world"
}

# File > Restore from Backup... lists the backup the trim made and shows its map;
# Escape leaves, and nothing changes.
restore_look() {  # side
  local side=$1 w before
  # The prune window (titled as the main window, which is hidden) closes on
  # Escape and brings the world window back.
  w=$(wait_window '^Tessellon$' 10) || { fail "$side: no prune window after the closing message"; return 1; }
  press_until_gone "$w" Escape || { fail "$side: Escape did not close the prune window"; return 1; }
  w=$(wait_window "$world_title" 30) || { fail "$side: no world window after the trim"; return 1; }
  before=$(snapshot "$(world_of "$side")")
  # The File menu opens on its first entry; Restore from Backup is the fourth.
  keys_to "$w" alt+f Down Down Down Return
  w=$(wait_window '^Tessellon - Restore from Backup$' 60) || { fail "$side: File > Restore from Backup opened nothing"; return 1; }
  sleep 3  # the backup's map
  shot "$side" 9-restore
  press_until_gone "$w" Escape || { fail "$side: Escape did not close the restore window"; return 1; }
  [ "$before" = "$(snapshot "$(world_of "$side")")" ] || fail "$side: looking at the restore window changed the world"
  echo "   $side: restore window shown on the backup"
}

world_of() { if [ "$1" = linux ]; then echo "$linux_world"; else echo "$wine_world"; fi; }

stop_app() {
  if app_alive; then kill "$app_pid" 2>/dev/null || true; fi
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

rm -rf "$shots"
mkdir -p "$shots"

echo "== tessellon.exe under Wine, from the portable zip"
mkdir -p "$tmp/unzipped"
(cd "$tmp/unzipped" && cmake -E tar xf "$tmp/packages/Tessellon-$version-win64.zip")
wine_run=$tmp/unzipped/Tessellon-$version-win64
[ -f "$wine_run/data/about.txt" ] || fail "the zip holds no data/about.txt"
(cd "$wine_run" && exec "$wine" ./tessellon.exe >"$tmp/wine-app.log" 2>&1) &
app_pid=$!
wine_ok=1
drive wine "$wine_run" "$wine_run/data/trim_settings.txt" || wine_ok=
[ -n "$(ls "$wine_run"/logs/Prune*.txt 2>/dev/null)" ] || fail "wine: the portable copy wrote no log into its logs folder"
[ ! -e "$local_app_data/Tessellon" ] || fail "wine: the portable copy wrote into %LOCALAPPDATA%\\Tessellon"
stop_app
"$wineserver" -k 2>/dev/null || true

echo "== The Linux window program"
# Portable, as the zip: its working folder holds data/about.txt.
linux_run=$tmp/linux-run
mkdir -p "$linux_run/data"
cp data/about.txt "$linux_run/data/"
(cd "$linux_run" && HOME=$linux_home XDG_DATA_HOME=$linux_home/share XDG_CONFIG_HOME=$linux_home/config \
  XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=xcb exec "$linux_build/bin/tessellon" >"$tmp/linux-app.log" 2>&1) &
app_pid=$!
linux_ok=1
drive linux "$linux_run" "$linux_run/data/trim_settings.txt" || linux_ok=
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

echo "== The installer"
# Everything under the Wine user's folders, to tell what the uninstaller removed.
users=$WINEPREFIX/drive_c/users
# (Temp is left out: the installer and the uninstaller unpack their helpers there.)
listing() { (cd "$users" && find . -mindepth 1 -not -path '*/Temp' -not -path '*/Temp/*' | LC_ALL=C sort); }
before_install=$(listing)
section_failures=$failures
"$wine" "$tmp/packages/Tessellon-$version-win64-setup.exe" /S >/dev/null 2>&1 || fail "the installer failed"
"$wineserver" -w
install_dir=$local_app_data/Programs/Tessellon
installed_files=(tessellon.exe tessellon-trim.exe tessellon-db.exe about.txt built-blocks.txt README.txt
                 LICENSE.txt OFL.txt Uninstall.exe)
for f in "${installed_files[@]}"; do [ -f "$install_dir/$f" ] || fail "installed: no $f in $install_dir"; done
start_menu=$(unix_path "$(win_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
[ -f "$start_menu/Tessellon.lnk" ] || fail "installed: no Start-menu shortcut"
"$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessellon' >/dev/null 2>&1 ||
  fail "installed: no entry in the installed programs"
after_install=$(listing)
got=$("$wine" "$install_dir/tessellon-trim.exe" --version 2>&1 | tr -d '\r') || true
[ "$got" = "tessellon-trim $version" ] || fail "installed: tessellon-trim.exe --version printed \"$got\""
[ "$failures" = "$section_failures" ] &&
  echo "   installed per user into %LOCALAPPDATA%\\Programs\\Tessellon, with a Start-menu shortcut"

echo "== The installed program, started from its Start-menu shortcut"
# The world as it was, in the game's folder, for a trim with the installed copy.
rm -rf "$wine_world" "$wine_world-Backup"*
place_world "$(dirname "$wine_world")"
user_files=$local_app_data/Tessellon
(exec "$wine" start /unix "$start_menu/Tessellon.lnk" >"$tmp/installed-app.log" 2>&1) &
app_pid=$!
app_detached=1
installed_ok=1
drive installed "$install_dir" "$user_files/trim_settings.txt" || installed_ok=
if [ -n "$installed_ok" ]; then
  w=$(wait_window "$world_title" 10) && {
    # Help > About (its second entry) names the logs folder.
    keys_to "$w" alt+h Down Return
    if a=$(wait_window '^About Tessellon$' 30); then
      shot installed 10-about
      press_until_gone "$a" Return || fail "installed: Enter did not close the about box"
    else
      fail "installed: Help > About showed no about box"
    fi
  }
fi
stop_app
app_detached=
"$wineserver" -k 2>/dev/null || true
[ -n "$(ls "$user_files"/logs/Prune*.txt 2>/dev/null)" ] || fail "installed: no log in %LOCALAPPDATA%\\Tessellon\\logs"
[ -f "$user_files/trim_settings.txt" ] || fail "installed: no settings in %LOCALAPPDATA%\\Tessellon"
for f in data logs; do [ ! -e "$install_dir/$f" ] || fail "installed: the program wrote $f into its install folder"; done
[ -n "$installed_ok" ] && echo "   trimmed; settings and the log in %LOCALAPPDATA%\\Tessellon, none in the install folder"

echo "== The uninstaller"
world_before=$(snapshot "$wine_world")
before_uninstall=$(listing)
section_failures=$failures
"$wine" "$install_dir/Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
"$wineserver" -w
after_uninstall=$(listing)
# What went must be exactly what the installer added in its folder and the
# shortcut (the Programs folder it made for its own stays, as other installers'
# do); nothing else may go, above all not the user's files.
removed=$(comm -23 <(echo "$before_uninstall") <(echo "$after_uninstall"))
added=$(comm -13 <(echo "$before_install") <(echo "$after_install") | grep -F -e /Programs/Tessellon -e /Tessellon.lnk ||
  true)
if [ "$removed" != "$added" ]; then
  fail "the uninstaller removed other than what was installed:"
  diff <(echo "$added") <(echo "$removed") | sed 's/^/     /'
fi
[ -f "$user_files/trim_settings.txt" ] || fail "the uninstaller removed the settings"
[ -n "$(ls "$user_files"/logs/Prune*.txt 2>/dev/null)" ] || fail "the uninstaller removed the logs"
[ "$world_before" = "$(snapshot "$wine_world")" ] || fail "the uninstaller changed the world"
"$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessellon' >/dev/null 2>&1 &&
  fail "the uninstaller left the entry in the installed programs"
[ "$failures" = "$section_failures" ] &&
  echo "   removed $(echo "$removed" | grep -c .) files and folders, the ones installed; settings, logs and worlds stay"

echo "== Screenshots in $shots"
echo "== $((SECONDS - started)) s in all"
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All window program checks under Wine passed"
