#!/usr/bin/env bash
# The Debian package as `make deb` makes it: its control fields, every file in its place
# under /usr and nothing elsewhere, the launcher, the AppStream metadata and the manual page
# as their own validators read them, the icons at their sizes, the copyright and changelog
# in Debian's forms, and lintian with no error or warning.
#
#   package_test.sh <build folder> <version>
set -uo pipefail

BUILD=$(cd "$1" && pwd)
VERSION=$2
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILURES=0
fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}
pass() { echo "ok: $*"; }
# $1 the name of the check; the rest, a command that must succeed.
check() {
  local name=$1
  shift
  if "$@" >"$WORK/out" 2>&1; then pass "$name"; else fail "$name: $(tr '\n' ';' <"$WORK/out")"; fi
}

DEB=$(bash "$SOURCE/scripts/make-deb.sh" "$BUILD/package" 4 | tail -n 1)
if [ ! -f "$DEB" ]; then
  echo "FAIL: no package was made"
  exit 1
fi
ARCH=$(dpkg --print-architecture)
check "named algoritmi_${VERSION}_${ARCH}.deb" test "$(basename "$DEB")" = "algoritmi_${VERSION}_${ARCH}.deb"

# The control fields.
field() { dpkg-deb -f "$DEB" "$1"; }
check "Package: algoritmi" test "$(field Package)" = algoritmi
check "Version: $VERSION, as set in CMake" test "$(field Version)" = "$VERSION"
check "Architecture: $ARCH" test "$(field Architecture)" = "$ARCH"
check "Section: education" test "$(field Section)" = education
check "a Maintainer" grep -q '<.*@.*>' <<<"$(field Maintainer)"
depends=$(field Depends)
sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends" >"$WORK/depends"
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libxmp4 libgif7 libpng16-16 libstdc++6 libc6 fonts-dejavu-core; do
  check "Depends names $library ($depends)" grep -qxF "$library" "$WORK/depends"
done
check "a synopsis and a long description" test "$(field Description | wc -l)" -ge 3

# The files: each in its place, and nothing outside /usr or in /usr/local.
dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents"
expected=(
  /usr/bin/algoritmi
  /usr/share/algoritmi/LITT.CHR /usr/share/algoritmi/LCOM.CHR
  /usr/share/algoritmi/atomix.mod /usr/share/algoritmi/circ.mod /usr/share/algoritmi/HERSHEY-FONTS.txt
  /usr/share/doc/algoritmi/copyright /usr/share/doc/algoritmi/changelog.gz
  /usr/share/man/man6/algoritmi.6.gz
  /usr/share/applications/org.example.algoritmi.desktop
  /usr/share/metainfo/org.example.algoritmi.metainfo.xml
  /usr/share/icons/hicolor/48x48/apps/algoritmi.png /usr/share/icons/hicolor/64x64/apps/algoritmi.png
  /usr/share/icons/hicolor/128x128/apps/algoritmi.png /usr/share/icons/hicolor/256x256/apps/algoritmi.png
  /usr/share/icons/hicolor/scalable/apps/algoritmi.svg
)
for path in "${expected[@]}"; do check "holds $path" grep -qx "$path" "$WORK/contents"; done
check "nothing outside /usr, nothing in /usr/local" test -z "$(grep -Ev '^/usr/' "$WORK/contents" | grep -v '^/$'; grep '^/usr/local' "$WORK/contents")"

root="$WORK/root"
dpkg-deb -x "$DEB" "$root"
# Without a display the program says so and ends with exit code 1: it loads and runs.
(cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$root/usr/bin/algoritmi") >"$WORK/run" 2>&1
status=$?
check "the packaged program runs (exit code $status, without a display)" \
  bash -c "test $status -eq 1 && grep -qx 'BGI Error: Graphics not initialized (use InitGraph)' '$WORK/run'"
check "the program is stripped" bash -c "file '$root/usr/bin/algoritmi' | grep -q ', stripped'"

# The launcher and the AppStream metadata.
desktop="$root/usr/share/applications/org.example.algoritmi.desktop"
metainfo="$root/usr/share/metainfo/org.example.algoritmi.metainfo.xml"
check "desktop-file-validate passes" desktop-file-validate "$desktop"
check "the launcher starts /usr/bin/algoritmi" grep -qx 'Exec=/usr/bin/algoritmi' "$desktop"
check "the launcher names the icon" grep -qx 'Icon=algoritmi' "$desktop"
check "the launcher has an English and a Romanian comment" \
  bash -c "grep -q '^Comment=' '$desktop' && grep -q '^Comment\\[ro\\]=' '$desktop'"
check "the launcher has keywords" grep -q '^Keywords=' "$desktop"
check "the launcher is in Education;ComputerScience;" grep -qx 'Categories=Education;ComputerScience;' "$desktop"
check "appstreamcli validate --no-net passes" appstreamcli validate --no-net "$metainfo"
check "the metadata names the launcher" grep -q '<launchable type="desktop-id">org.example.algoritmi.desktop</launchable>' "$metainfo"
check "the metadata has a content rating and two screenshots" \
  bash -c "grep -q '<content_rating type=\"oars-1.1\"' '$metainfo' && test \$(grep -c '<image type=\"source\"' '$metainfo') -eq 2"
check "the metadata's release is $VERSION" grep -q "<release version=\"$VERSION\"" "$metainfo"

# The icons, each of its folder's size.
for side in 48 64 128 256; do
  check "the ${side}x${side} icon is a PNG of that size" \
    bash -c "file '$root/usr/share/icons/hicolor/${side}x${side}/apps/algoritmi.png' | grep -q 'PNG image data, $side x $side'"
done
check "the scalable icon is an SVG" bash -c "file '$root/usr/share/icons/hicolor/scalable/apps/algoritmi.svg' | grep -q SVG"

# The manual page: its sections, what it tells, and no warning from the formatter.
zcat "$root/usr/share/man/man6/algoritmi.6.gz" >"$WORK/algoritmi.6"
MANWIDTH=80 man -l "$WORK/algoritmi.6" >"$WORK/page" 2>/dev/null
for section in NAME SYNOPSIS DESCRIPTION KEYS FILES ENVIRONMENT "EXIT STATUS"; do
  check "the manual page has $section" grep -qx "$section" "$WORK/page"
done
for word in ALGORITMI_DRIVER_DIR SDL_AUDIODRIVER /usr/share/algoritmi/atomix.mod 255 143 Esc; do
  check "the manual page tells of $word" grep -qF -- "$word" "$WORK/page"
done
check "the manual page formats without a warning" test -z "$(man --warnings -l "$WORK/algoritmi.6" 2>&1 >/dev/null)"

# The copyright file in the machine-readable form, and the changelog.
copyright="$root/usr/share/doc/algoritmi/copyright"
check "the copyright file is machine-readable" \
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "the copyright file carries the program's licence" grep -qx 'License: MIT' "$copyright"
check "the copyright file carries the Hershey fonts' notice" \
  grep -q 'The Hershey Fonts were originally created by Dr.' "$copyright"
zcat "$root/usr/share/doc/algoritmi/changelog.gz" >"$WORK/changelog"
check "the changelog's latest entry is $VERSION" test "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" = "$VERSION"

# lintian: no error, no warning.
lintian -I --fail-on error,warning "$DEB" >"$WORK/lintian" 2>&1
status=$?
if [ $status -eq 0 ]; then
  pass "lintian: no error, no warning; $(grep -c '^I:' "$WORK/lintian") notes: $(grep '^I:' "$WORK/lintian" | cut -d' ' -f3 | sort -u | tr '\n' ' ')"
else
  fail "lintian: $(tr '\n' ';' <"$WORK/lintian")"
fi

if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES check(s) failed"
  exit 1
fi
exit 0
