#!/usr/bin/env bash
# The restore against the trim with optimize of the same generated world:
# seconds, CPU time and peak memory of each run, on every core and on two
# (taskset -c 0,1), several runs each. On a machine others share, the CPU
# times compare the work done when the seconds do not. The world is trimmed to a square in the
# middle, then every Overworld chunk is brought back from an untouched copy,
# so the restore writes nearly every chunk record of the world.
#
#   bench/restore/figures.sh [SCRATCH_DIR] [RUNS]   (defaults: a new folder under /tmp, 3)
#
# Needs build/bin from tools/build.sh, GNU time at /usr/bin/time and taskset.
set -euo pipefail
bin="$(cd "$(dirname "$0")/../.." && pwd)/build/bin"
work="${1:-$(mktemp -d /tmp/tessellon-restore-bench.XXXXXX)}"
runs="${2:-3}"
mkdir -p "$work"
cd "$work"
[ -d world ] || "$bin/tessellon-mkworld" world --size large --layout game >/dev/null
echo "world: $(du -sh world | cut -f1), $(ls world/db | wc -l) files in db"
measure() {  # label, command...
  local label="$1"; shift
  /usr/bin/time -f "$label: %e s, CPU %U s user %S s system, peak %M KB" "$@" >/dev/null 2>"$work/time.txt" || { cat "$work/time.txt"; exit 1; }
  tail -1 "$work/time.txt"
}
# The trimmed world every restore starts from, made once.
if [ ! -d trimmed ]; then
  cp -r world trimmed
  "$bin/tessellon-trim" trimmed --overworld=-1000,-1000,1000,1000 --quiet >/dev/null
fi
for cores in all 0,1; do
  pin=()
  [ "$cores" = all ] || pin=(taskset -c "$cores")
  for run in $(seq 1 "$runs"); do
    cat world/db/* trimmed/db/* >/dev/null  # every run reads from a warm cache
    rm -rf copy
    cp -r world copy
    measure "cores $cores, run $run, trim with optimize" "${pin[@]}" "$bin/tessellon-trim" copy \
      --overworld=-1000,-1000,1000,1000 --optimize --quiet
    rm -rf copy
    cp -r trimmed copy
    measure "cores $cores, run $run, restore of every chunk" "${pin[@]}" "$bin/tessellon-trim" copy \
      --restore-from world --overworld=-100000,-100000,100000,100000 --quiet
  done
done
rm -rf copy
