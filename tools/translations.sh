#!/usr/bin/env bash
# The windows' translations (translations/tessellon_<code>.ts).
#   tools/translations.sh update   reads the sources again: new texts come in
#                                  unfinished for translators, texts gone go.
#   tools/translations.sh check    fails, naming them, while any text is missing
#                                  from a .ts file or unfinished, or a translation's
#                                  placeholders differ from its source's.
# The build compiles the .ts files into the program; run "update" after changing
# a text the windows show, then translate what it marks unfinished (Qt Linguist).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=""
for candidate in /usr/lib/qt5/bin/lupdate /usr/lib/x86_64-linux-gnu/qt5/bin/lupdate; do
  [ -x "$candidate" ] && lupdate="$candidate" && break
done
[ -n "$lupdate" ] || { echo "lupdate not found: install qttools5-dev-tools (tools/deps.sh)" >&2; exit 2; }
case "${1:-}" in
  update)
    "$lupdate" -silent -no-obsolete -locations none -I src src/app src/prune src/preview src/world src/shell src/main \
      -ts translations/tessellon_*.ts
    ;;
  check)
    exec python3 tests/translations/check_translations.py --lupdate "$lupdate" --root "$PWD"
    ;;
  *)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
