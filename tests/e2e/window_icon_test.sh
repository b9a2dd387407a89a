#!/usr/bin/env bash
# The window carries the program's icon: the 64-pixel picture the launcher's icon theme
# gets, pixel for pixel, as the window manager reads it from the window.
source "$(dirname "$0")/lib.sh"
start_xvfb

start_program
# The property's numbers: width, height, then one ARGB value a pixel.
xprop -id "$WINDOW" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//; s/, */\n/g' >"$WORK/window-icon"
# The same picture from the installed icon's PNG, opaque.
convert "$BUILD/icons/algoritmi-64.png" -depth 8 RGB:- | od -An -v -tu1 -w3 |
  awk 'BEGIN { print 64; print 64 } { printf "%.0f\n", 4278190080 + $1 * 65536 + $2 * 256 + $3 }' >"$WORK/theme-icon"
if [ "$(head -n 2 "$WORK/window-icon" | tr '\n' ' ')" != "64 64 " ]; then
  fail "the window has no 64 by 64 icon: $(head -c 200 "$WORK/window-icon")"
elif cmp -s "$WORK/window-icon" "$WORK/theme-icon"; then
  pass "the window's icon equals the icon theme's 64-pixel picture"
else
  fail "the window's icon differs from build/icons/algoritmi-64.png"
fi
send_keys Escape
wait_exit 10
finish
