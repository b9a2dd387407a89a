#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested; with --web,
# also those of the web page (emscripten and Node.js). The tests' Chromium drives the page.
# Only what is missing is installed; with nothing missing it does nothing.
set -euo pipefail

runtime=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libxmp-dev libpng-dev libgif-dev hershey-fonts-data fonts-dejavu-core)
# `make deb`: Debian's build flags and shared-library dependencies, and CPack's look at files.
packaging=(dpkg-dev file)
# The package's test also reads it with Debian's and the desktop's own validators.
testing=("${packaging[@]}" lintian desktop-file-utils appstream man-db libgtest-dev libbenchmark-dev libx11-dev xvfb xdotool imagemagick python3-pil x11-utils openbox clang-format chromium)

# Debian's emscripten works offline; its JavaScript optimiser needs Debian's acorn.
web=(emscripten node-acorn)

packages=("${runtime[@]}")
for option in "$@"; do
  case "$option" in
    --test) packages+=("${testing[@]}") ;;
    --package) packages+=("${packaging[@]}") ;;
    --web)
      packages+=("${web[@]}")
      # Node.js and npm from Debian, unless the machine has its own already.
      command -v node >/dev/null || packages+=(nodejs)
      command -v npm >/dev/null || packages+=(npm)
      ;;
  esac
done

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
