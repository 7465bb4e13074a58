#!/usr/bin/env bash
# Rebuilds resources/fonts/ from the Pixelify Sans package on npm (SIL OFL 1.1).
# The package ships only WOFF files split by script; Qt on Windows cannot load
# WOFF, so the Latin, Latin Extended and Cyrillic parts are unpacked and merged
# into one TrueType file per weight.
# Needs: npm, and python3 with fontTools (Debian: python3-fonttools).
# The fonts are committed; nothing here runs during a build.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=resources/fonts
version=5.3.0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "@fontsource/pixelify-sans@$version" >/dev/null && tar xzf ./*.tgz)
cp "$work/package/LICENSE" "$out/OFL.txt"

PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
"$PY" - "$work/package/files" "$out" <<'PYEOF'
import sys
from fontTools.ttLib import TTFont
from fontTools.merge import Merger

src, out = sys.argv[1], sys.argv[2]
for weight, style in (("400", "Regular"), ("700", "Bold")):
    parts = []
    for script in ("latin", "latin-ext", "cyrillic"):
        font = TTFont(f"{src}/pixelify-sans-{script}-{weight}-normal.woff")
        font.flavor = None
        path = f"{src}/{script}-{weight}.ttf"
        font.save(path)
        parts.append(path)
    Merger().merge(parts).save(f"{out}/PixelifySans-{style}.ttf")
PYEOF
ls -l "$out"
