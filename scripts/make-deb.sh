#!/usr/bin/env bash
# Builds the Debian package: the program configured for the prefix /usr in a build folder of
# its own, with Debian's hardening flags, then CPack's DEB generator.
#
#   scripts/make-deb.sh <build folder of the package> [jobs]
#
# Prints the path of the package made, algoritmi_<version>_<arch>.deb in that folder.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
tree=$1
jobs=${2:-4}

# The flags Debian builds its own packages with (stack protector, fortified functions,
# read-only relocations, bind now), given on every run: a folder configured before keeps
# its first flags otherwise.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$source_dir" -B "$tree" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DALGORITMI_TESTS=OFF -DALGORITMI_SANITIZE=OFF "-DCMAKE_CXX_FLAGS=$cxxflags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$tree" -j "$jobs" >/dev/null
(cd "$tree" && rm -f algoritmi_*.deb && cpack -G DEB >/dev/null)
ls "$tree"/algoritmi_*.deb
