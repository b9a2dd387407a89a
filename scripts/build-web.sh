#!/usr/bin/env bash
# Builds the web page into build-web/site with Debian's emscripten, offline: the compiler's
# prebuilt libraries come from a cache of links to Debian's own (the build may write there,
# never download), and the page's packages from npm ci and the committed lock file. The
# fonts and the music are the native build's (make build makes them first).
#   build-web.sh [native-build-dir] [web-build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
absolute() { case "$1" in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
native=$(absolute "${1:-build}")
web=$(absolute "${2:-build-web}")
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="$web/em-cache"
if [ ! -e "$EM_CACHE/sysroot_install.stamp" ]; then
  mkdir -p "$EM_CACHE"
  cp -rs /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock"
fi
mkdir -p "$web/npm"
# npm ci applies the patches in platform/web/page/patches to the packages it installs; a
# changed lock file or patch installs them again.
if ! cmp -s platform/web/page/package-lock.json "$web/npm/package-lock.json" || [ ! -d "$web/npm/node_modules" ] \
  || ! diff -rq platform/web/page/patches "$web/npm/patches" >/dev/null 2>&1; then
  rm -rf "$web/npm/patches"
  cp -r platform/web/page/package.json platform/web/page/package-lock.json platform/web/page/patches "$web/npm/"
  (cd "$web/npm" && npm ci --no-audit --no-fund --loglevel=error)
fi
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DALGORITMI_NATIVE_DATADIR="$native/data" \
  -DALGORITMI_NPM_MODULES="$web/npm/node_modules" >/dev/null
cmake --build "$web" -j "${JOBS:-2}"
