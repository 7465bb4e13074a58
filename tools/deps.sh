#!/usr/bin/env bash
# Installs the Debian packages Tessellon needs to build, test and run.
# Skips apt entirely when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/apt.sh

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools fonts-dejavu-core
  qttools5-dev-tools    # lupdate and lrelease: the windows' translations
  qttranslations5-l10n  # Qt's own texts (standard buttons, file dialogs) in those languages
  fonts-wqy-microhei    # Chinese, Japanese and Korean glyphs (Apache 2.0 / GPL 3 with font exception)

  zlib1g-dev libdeflate-dev libsnappy-dev libzip-dev
  nlohmann-json3-dev  # JSON: keep-areas files and reports
  libgtest-dev
  libleveldb-dev   # reference LevelDB, used by tests only
  libisal-dev      # ISA-L, measured beside libdeflate by tessellon-bench-codec only
  python3          # tests build hostile .mcworld archives; the Wine test holds a lock
  xvfb xauth       # a virtual display for ./run on machines without one
  locales          # a non-English locale: the tests hold the hints to other languages
  # The packages (tools/package.sh) and their checks (tools/check-package.sh):
  dpkg-dev file gzip lintian desktop-file-utils appstream
  nsis             # the Windows installer, where the static Qt for Windows is
)
ensure_packages "${packages[@]}"

# The system's error messages in German, for the tests that make sure no
# decision depends on their English wording. Listed in /etc/locale.gen, so a
# later locale-gen keeps it.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
fi
