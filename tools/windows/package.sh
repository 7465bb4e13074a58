#!/usr/bin/env bash
# Makes the Windows packages into OUTDIR from the cross-build (tools/windows/build.sh):
#   Tessellon-<version>-win64-cli.zip     tessellon-trim.exe, tessellon-db.exe
#   with --gui, against the static Qt of tools/windows/build-qt.sh:
#   Tessellon-<version>-win64.zip         the three .exe, portable from its folder
#   Tessellon-<version>-win64-setup.exe   the per-user installer (NSIS)
# Each zip holds one folder of its own name with the programs, data/ (about.txt,
# built-blocks.txt: a data/about.txt is what makes the copy portable),
# README.txt, LICENSE.txt and the font's OFL.txt. The version is the CMake
# project's, read from the configured build. Environment: WIN_BUILD (build-windows).
# Usage: tools/windows/package.sh [--gui] OUTDIR
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
gui=
[ "${1:-}" = --gui ] && { gui=--gui; shift; }
[ $# = 1 ] || { echo "usage: $0 [--gui] OUTDIR" >&2; exit 2; }
out=$(realpath -m "$1")
win_build=$(realpath -m "${WIN_BUILD:-build-windows}")
umask 022

WIN_BUILD=$win_build tools/windows/build.sh $gui >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win_build/CMakeCache.txt")
mkdir -p "$out"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# What every Windows package holds besides the programs; Windows opens .txt
# files with a double click.
texts() {
  mkdir -p "$1/data"
  cp data/about.txt data/built-blocks.txt "$1/data/"
  cp README.md "$1/README.txt"
  cp LICENSE "$1/LICENSE.txt"
  cp resources/fonts/OFL.txt "$1/OFL.txt"
}
zip_folder() {  # folder zip
  local name
  name=$(basename "$2" .zip)
  rm -rf "$stage/zip" && mkdir -p "$stage/zip" && cp -R "$1" "$stage/zip/$name"
  rm -f "$2"
  (cd "$stage/zip" && cmake -E tar cf "$2" --format=zip "$name")
  echo "   $(basename "$2")"
}

cli=$stage/cli
mkdir -p "$cli"
cp "$win_build/bin/tessellon-trim.exe" "$win_build/bin/tessellon-db.exe" "$cli/"
texts "$cli"
zip_folder "$cli" "$out/Tessellon-$version-win64-cli.zip"
[ -n "$gui" ] || exit 0

full=$stage/full
mkdir -p "$full"
cp "$win_build/bin/tessellon.exe" "$win_build/bin/tessellon-trim.exe" "$win_build/bin/tessellon-db.exe" "$full/"
texts "$full"
# Qt's own texts (standard buttons, file dialogs) in each shipped language: the
# window program looks for them in "translations" beside itself. Debian's
# qttranslations5-l10n has them, under the GPL-3 with the Qt exception.
. tools/apt.sh
ensure_packages qttranslations5-l10n
mkdir -p "$full/translations"
for ts in translations/tessellon_*.ts; do
  code=$(basename "$ts" .ts); code=${code#tessellon_}
  qm=/usr/share/qt5/translations/qtbase_$code.qm
  [ -f "$qm" ] && cp "$qm" "$full/translations/"
done
zip_folder "$full" "$out/Tessellon-$version-win64.zip"
ensure_packages nsis
version4=$(echo "$version.0.0.0" | cut -d. -f1-4)  # Windows' file version has four parts
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION4="$version4" -DSTAGE="$full" \
         -DOUTFILE="$out/Tessellon-$version-win64-setup.exe" -DICON="$root/resources/icons/tessellon.ico" \
         packaging/windows/tessellon.nsi >/dev/null
echo "   Tessellon-$version-win64-setup.exe"
