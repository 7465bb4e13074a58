#!/usr/bin/env bash
# Figures for backups of a world in use and for the restore against the trim,
# on a generated world: prints seconds and peak memory of each step.
#
#   bench/live/figures.sh [SCRATCH_DIR]   (default: a new folder under /tmp)
#
# Needs build/bin from tools/build.sh, and GNU time at /usr/bin/time.
set -euo pipefail
bin="$(cd "$(dirname "$0")/../.." && pwd)/build/bin"
work="${1:-$(mktemp -d /tmp/tessellon-live-bench.XXXXXX)}"
mkdir -p "$work"
cd "$work"
measure() {  # label, command...
  local label="$1"; shift
  /usr/bin/time -f "$label: %e s, peak %M KB" "$@" >/dev/null 2>"$work/time.txt" || { cat "$work/time.txt"; exit 1; }
  tail -1 "$work/time.txt"
}
[ -d world ] || "$bin/tessellon-mkworld" world --size large --layout game >/dev/null
echo "world: $(du -sh world | cut -f1), $(ls world/db | wc -l) files in db"
cat world/db/* >/dev/null  # every run below reads from a warm cache
rm -rf copy world-Backup*
measure "plain copy of the folder (cp -r, sync)" sh -c 'cp -r world copy && sync'
rm -rf copy
measure "live backup (--live-backup)" "$bin/tessellon-trim" world --live-backup --quiet
measure "live backup packed (--live-backup --out)" "$bin/tessellon-trim" world --live-backup --out "$work/live.mcworld" --quiet
rm -f live.mcworld

# The restore against the trim of the same world: a trim that keeps a square
# in the middle, then the whole Overworld brought back from the backup.
rm -rf trimmed
cp -r world trimmed
measure "trim with optimize" "$bin/tessellon-trim" trimmed --overworld=-1000,-1000,1000,1000 --optimize --quiet
measure "restore of everything the trim took" "$bin/tessellon-trim" trimmed --restore-from world-Backup[1] \
  --overworld=-100000,-100000,100000,100000 --quiet
rm -rf trimmed world-Backup*
