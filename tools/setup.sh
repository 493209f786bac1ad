#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages the build
# needs when any is missing, then configures and builds one build type.
#   tools/setup.sh <Debug|Release> <build-dir> [extra cmake args...]
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  tcl8.6-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libgtk-3-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool x11-apps poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q
  "${SUDO[@]}" apt-get install -y -q "${missing[@]}"
fi

type=$1; shift
dir=$1; shift
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
cmake --build "$dir" --parallel "$(nproc)"
