#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested.
# Only what is missing is installed; with nothing missing it does nothing.
set -euo pipefail

runtime=(cmake g++ make pkg-config libsdl2-dev libxmp-dev hershey-fonts-data)
testing=(libgtest-dev libbenchmark-dev libx11-dev xvfb xdotool imagemagick x11-utils openbox clang-format)

packages=("${runtime[@]}")
if [ "${1:-}" = "--test" ]; then packages+=("${testing[@]}"); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
