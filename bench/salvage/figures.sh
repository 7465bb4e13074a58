#!/usr/bin/env bash
# The rescue's figures, run by hand from the repository (after tools/build.sh):
#   bench/salvage/figures.sh [WORKDIR]
# 1. Speed and peak memory of `tessellon-db salvage` on the 1.75 M-key generated
#    world against `tessellon-db compact` of a copy of it (/usr/bin/time -v),
#    RUNS times each (3 unless set), on every core and on two, with the user
#    CPU time and how often threads slept.
# 2. Records kept against the stock library's own repair (ldbref repair) for the
#    same damage, on databases the stock library can read: how many keys each
#    keeps, how many hold exactly the intact value, and how many hold another.
set -euo pipefail
bin="$(cd "$(dirname "$0")/../.." && pwd)/build/bin"
work="${1:-$(mktemp -d)}"
mkdir -p "$work"
measure() {  # label, command...
  local label="$1"; shift
  /usr/bin/time -v "$@" > "$work/out.txt" 2> "$work/time.txt"
  # Voluntary context switches: how often a thread slept waiting on another,
  # which is where wall time goes when the cores are not all busy.
  printf '%-22s %s s, %s s user, peak %s KiB, %s sleeps\n' "$label" \
    "$(grep 'Elapsed (wall clock)' "$work/time.txt" | awk '{print $NF}')" \
    "$(grep 'User time' "$work/time.txt" | awk '{print $NF}')" \
    "$(grep 'Maximum resident' "$work/time.txt" | awk '{print $NF}')" \
    "$(grep 'Voluntary context switches' "$work/time.txt" | awk '{print $NF}')"
}
flip() {  # file: one bit flipped a third of the way in
  python3 -c "import sys;p=sys.argv[1];b=bytearray(open(p,'rb').read());b[len(b)//3]^=0x10;open(p,'wb').write(b)" "$1"
}

if [ ! -d "$work/large" ]; then "$bin/tessellon-mkworld" "$work/large" --size large --layout game > /dev/null 2>&1; fi
# Three runs each, in turn, on every core and (where taskset exists) on two.
runs="${RUNS:-3}"
for cores in all two; do
  pin=()
  if [ "$cores" = two ]; then
    command -v taskset > /dev/null || continue
    pin=(taskset -c 0,1)
  fi
  for i in $(seq "$runs"); do
    rm -rf "$work/compacted" "$work/rescued"
    cp -r "$work/large" "$work/compacted"
    measure "compact ($cores cores)" "${pin[@]}" "$bin/tessellon-db" compact "$work/compacted/db"
    measure "salvage ($cores cores)" "${pin[@]}" "$bin/tessellon-db" salvage "$work/large" "$work/rescued"
  done
done

for shape in levels unflushed; do
  for kind in table log; do
    d="$work/ref-$shape-$kind"
    rm -rf "$d"; mkdir -p "$d/world"
    "$bin/ldbref" build "$shape" "$d/world/db" > "$d/built.txt" 2> /dev/null
    sed '/^--$/,$d' "$d/built.txt" | sort > "$d/intact.txt"
    if [ "$kind" = table ]; then f=$(ls "$d"/world/db/*.ldb | head -1); else f=$(ls -S "$d"/world/db/*.log | head -1); fi
    flip "$f"
    cp -r "$d/world/db" "$d/refdb"
    set +e; "$bin/tessellon-db" salvage "$d/world" "$d/rescued" > /dev/null; rc=$?; set -e
    "$bin/tessellon-db" dump "$d/rescued/db" | sort > "$d/ours.txt"
    "$bin/ldbref" repair "$d/refdb" < /dev/null 2> /dev/null | sort > "$d/ref.txt"
    same() { comm -12 "$1" "$d/intact.txt" | wc -l; }
    other() { comm -23 "$1" "$d/intact.txt" | wc -l; }
    echo "$shape, $kind damaged: intact $(wc -l < "$d/intact.txt") keys;" \
      "rescue $(wc -l < "$d/ours.txt") kept ($(same "$d/ours.txt") intact, $(other "$d/ours.txt") other), exit $rc;" \
      "reference repair $(wc -l < "$d/ref.txt") kept ($(same "$d/ref.txt") intact, $(other "$d/ref.txt") other)"
  done
done
