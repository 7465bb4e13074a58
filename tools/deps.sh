#!/usr/bin/env bash
# Installs the Debian packages Tessellon needs to build, test and run.
# Skips apt entirely when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools fonts-dejavu-core
  zlib1g-dev libdeflate-dev libsnappy-dev libzip-dev
  libgtest-dev
  libleveldb-dev python3-plyvel   # reference LevelDB, used by tests only
  xvfb xauth                      # a virtual display for ./run on machines without one
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
