#!/usr/bin/env bash
# Checks a Debian package made by tools/package.sh as a user would meet it:
#   1. lintian finds no error (warnings are printed; each one left is explained
#      in cmake/TessellonPackaging.cmake), the desktop entry and the AppStream
#      metainfo pass their validators;
#   2. unpacked into a scratch root (dpkg-deb -x) and run from a working folder
#      that holds no data/: both command-line programs print the version, a copy
#      of a generated world is trimmed with --optimize and checked afterwards;
#   3. the window program (offscreen) starts in its installed layout: it makes its
#      folders under scratch XDG folders and nothing in the working folder.
# Usage: tools/check-package.sh PACKAGE.deb
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "$1")
. tools/apt.sh
ensure_packages lintian desktop-file-utils appstream
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
version=$(dpkg-deb -f "$deb" Version)
id=org.tessellon.Tessellon

echo "== lintian $(basename "$deb")"
# Run as root (CI), lintian wants to be told that this is meant.
lintian_root=
[ "$(id -u)" -eq 0 ] && lintian_root=--allow-root
if ! lintian $lintian_root --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>&1; then
  fail "lintian found errors"
fi
sed 's/^/   /' "$tmp/lintian"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$tmp/appstream" 2>&1 ||
  { cat "$tmp/appstream"; fail "appstreamcli validate"; }
for f in usr/bin/tessellon usr/bin/tessellon-trim usr/bin/tessellon-db usr/share/tessellon/about.txt \
         usr/share/tessellon/built-blocks.txt usr/share/doc/tessellon/copyright \
         usr/share/man/man1/tessellon-trim.1.gz usr/share/man/man1/tessellon-db.1.gz \
         usr/share/bash-completion/completions/tessellon-trim usr/share/icons/hicolor/48x48/apps/tessellon.png \
         usr/share/icons/hicolor/256x256/apps/tessellon.png; do
  [ -f "$root/$f" ] || fail "the package has no /$f"
done
bash -n "$root/usr/share/bash-completion/completions/tessellon-trim" || fail "the completion does not parse"

echo "== The unpacked programs, from a folder without data/"
work=$tmp/work
mkdir -p "$work"
for program in tessellon-trim tessellon-db; do
  got=$(cd "$work" && "$root/usr/bin/$program" --version)
  [ "$got" = "$program $version" ] || fail "$program --version printed \"$got\", not \"$program $version\""
done
mkworld=${MKWORLD:-build-package/bin/tessellon-mkworld}
[ -x "$mkworld" ] || mkworld=build/bin/tessellon-mkworld
"$mkworld" "$tmp/Demo World" --size small --seed 1 >/dev/null
rc=0
(cd "$work" && "$root/usr/bin/tessellon-trim" "$tmp/Demo World" --overworld=-320,-320,320,320 \
   --nether=-64,-64,64,64 --optimize >"$tmp/trim.log" 2>&1) || rc=$?
if [ "$rc" != 0 ]; then
  tail -5 "$tmp/trim.log"
  fail "the trim with --optimize exited with $rc"
fi
(cd "$work" && "$root/usr/bin/tessellon-db" check "$tmp/Demo World/db" >/dev/null) || fail "the trimmed world does not check"
echo "   trimmed: $(grep -c . "$tmp/trim.log") log lines"

echo "== The window program, installed layout"
user=$tmp/user
rc=0
(cd "$work" && env XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" XDG_CACHE_HOME="$user/cache" \
   XDG_STATE_HOME="$user/state" QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/tessellon" \
   >"$tmp/gui.log" 2>&1) || rc=$?
# Still running when the time is up: 124 is timeout's own code.
[ "$rc" = 124 ] || { cat "$tmp/gui.log"; fail "the window program ended with $rc"; }
[ -d "$user/config/tessellon" ] || fail "no settings folder under XDG_CONFIG_HOME"
[ -d "$user/state/tessellon/logs" ] || fail "no logs folder under XDG_STATE_HOME"
left=$(cd "$work" && find . -mindepth 1 | sort)
[ -z "$left" ] || fail "the working folder got: $left"

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "All package checks passed"
