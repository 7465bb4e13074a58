#!/usr/bin/env bash
# Installs the Debian packages Tessellon needs to build, test and run.
# Skips apt entirely when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/apt.sh

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools fonts-dejavu-core
  zlib1g-dev libdeflate-dev libsnappy-dev libzip-dev
  libgtest-dev
  libleveldb-dev   # reference LevelDB, used by tests only
  libisal-dev      # ISA-L, measured beside libdeflate by tessellon-bench-codec only
  python3          # tests build hostile .mcworld archives; the Wine test holds a lock
  xvfb xauth       # a virtual display for ./run on machines without one
)
ensure_packages "${packages[@]}"
