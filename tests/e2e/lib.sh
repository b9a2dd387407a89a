# Shared steps of the end-to-end tests: the real program in an Xvfb screen of its own,
# keys from xdotool sent once its window has the focus, and screenshots compared pixel for
# pixel with the harness's framebuffer for the same keys.
#
# A test script sources this file with the build folder as $1.

set -uo pipefail

BUILD=$(cd "$1" && pwd)
PROGRAM="$BUILD/algoritmi"
DATA="$BUILD/data"
TOOLS="$BUILD/tests/tools"
WORK=$(mktemp -d)
XVFB_PID=""
WM_PID=""
APP_PID=""
WINDOW=""
FAILURES=0

cleanup() {
  [ -n "$APP_PID" ] && kill -9 "$APP_PID" 2>/dev/null
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

pass() { echo "ok: $*"; }

finish() {
  if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES check(s) failed"
    exit 1
  fi
  exit 0
}

# Starts Xvfb on a free display with a 24-bit screen, 1600 by 1200 unless $1 gives the
# size (as 800x450). Xvfb itself picks the display and tells its number once it listens:
# a number chosen here by looking for free ones could be chosen at the same moment by a
# test running beside this one, and the two would share one server, each program seeing
# the other's window and losing its display when the other test ends. It never resets
# (-noreset): a server that resets as its last client leaves closes a connection still being
# set up at that moment, and a program started then would find no display.
start_xvfb() {
  local size=${1:-1600x1200} number="$WORK/display-number" i
  : >"$number"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
  XVFB_PID=$!
  for i in $(seq 1 100); do
    if [ -s "$number" ]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$number")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  echo "cannot start Xvfb"
  exit 1
}

# Starts openbox on the Xvfb screen, as a desktop has a window manager: it frames the
# window, places it, and takes it to full screen and back. Returns once openbox manages
# the screen. Its settings and cache are the test's own, not the user's.
start_window_manager() {
  XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache" openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  local i
  for i in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "cannot start openbox"
  exit 1
}

# Ends the Xvfb of start_xvfb, and its window manager, so that a test can start another
# of another size.
stop_xvfb() {
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
  WM_PID=""
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# Starts the program in its data folder (extra arguments are passed to it) and waits
# for its window, then gives the window the focus. Its lesson panel is as no C has set it.
start_program() {
  local i
  PANEL=auto
  PANEL_STEP=0
  (cd "$DATA" && exec "$PROGRAM" "$@") >"$WORK/stdout" 2>"$WORK/stderr" &
  APP_PID=$!
  WINDOW=""
  for i in $(seq 1 100); do
    # The title names what is in force besides ("- viteza x2", "- pasul 1 din 9") where the
    # command line asks for it.
    WINDOW=$(xdotool search --onlyvisible --name "^Algoritmi de sortare( - .*)?$" 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ] && break
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  focus_window
}

# Gives the program's window, $WINDOW, the focus; ends the test when it did not appear
# (an empty $WINDOW) or does not take the focus.
focus_window() {
  if [ -z "$WINDOW" ]; then
    echo "the program's window did not appear"
    cat "$WORK/stdout" "$WORK/stderr"
    exit 1
  fi
  local i
  for i in $(seq 1 50); do
    xdotool windowfocus "$WINDOW" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WINDOW" ] && return 0
    sleep 0.1
  done
  echo "the program's window did not take the focus"
  exit 1
}

# The window's size as xwininfo gives it, as WIDTHxHEIGHT.
window_size() {
  xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# Waits up to $2 seconds for the window to be $1 (WIDTHxHEIGHT).
expect_window_size() {
  local i
  for i in $(seq 1 $(($2 * 10))); do
    [ "$(window_size)" = "$1" ] && { pass "the window is $1"; return; }
    sleep 0.1
  done
  fail "the window is $(window_size), not $1"
}

# Sends keys, by their xdotool names, to the focused window. Every press and release comes
# well over 5 ms from the next, within a call (--delay) and between calls (the sleep): SDL
# takes a release followed within 2 ms by a press of the same key for the key's
# auto-repeat, which would lose a Ctrl's release.
send_keys() {
  [ "$#" -eq 0 ] && return 0
  xdotool key --delay 30 "$@"
  sleep 0.01
}

# Sends keys and remembers them in `keys`, so the harness can replay the whole run.
press() {
  send_keys "$@"
  keys+=("$@")
}

# Waits for the program to end and sets EXIT_CODE ("timeout" after $1 seconds, when the
# program is killed).
wait_exit() {
  local limit=$1 i
  EXIT_CODE=timeout
  for i in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID"
      EXIT_CODE=$?
      APP_PID=""
      return 0
    fi
    sleep 0.1
  done
  kill -9 "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

# The lesson panel as the program has it: "auto" (where there is room beside the picture, as
# before any C), "shown" or "hidden" (after a C). A script that presses C sets it, and one
# that presses Ctrl and = or Ctrl and - sets PANEL_STEP, the step of the panel's text.
PANEL=auto
PANEL_STEP=0

# The rectangle the picture takes on a window or screen $1 pixels wide and $2 high, as
# WIDTHxHEIGHT+LEFT+TOP, laid out by the program's own rule (tests/tools/window_layout);
# fails where there is no picture at all.
picture_rect() {
  local rect
  rect=$("$TOOLS/window_layout" "$1" "$2" "$PANEL" "$PANEL_STEP" | head -n 1) || return 1
  [ "$rect" != none ] && echo "$rect"
}

# The window's picture as a 640 by 480 PNG: the picture's part of a screenshot, the lesson
# panel beside it left out, scaled back by whole pixels.
screenshot() {
  local out=$1 raw="$WORK/raw.png" size rect
  import -window "$WINDOW" "$raw" 2>/dev/null || return 1
  size=$(identify -format '%w %h' "$raw") || return 1
  rect=$(picture_rect ${size% *} ${size#* }) || return 1
  convert "$raw" -crop "$rect" +repage -sample 640x480! -define png:color-type=2 "$out" 2>/dev/null
}

# The whole screen as a PNG, at its own size.
screen_shot() {
  import -window root -define png:color-type=2 "$1" 2>/dev/null
}

# The number of pixels of the rectangle $2 of the PNG $1 that are not black.
lit_pixels() {
  convert "$1" -crop "$2" +repage -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}

# Waits up to $3 seconds until the rectangle $2 of the screen (of the program's window
# with $5 = window) has at least $4 lit pixels (a panel with its texts) or, with $4 = 0,
# none at all. $1 names the screenshot, kept in the test output folder.
expect_lit() {
  local name=$1 rect=$2 wait=$3 least=$4 source=${5:-root} i lit=0
  local raw="$BUILD/test-output/e2e-$name.png"
  mkdir -p "$BUILD/test-output"
  for i in $(seq 1 $((wait * 4))); do
    if [ "$source" = window ]; then import -window "$WINDOW" "$raw" 2>/dev/null; else screen_shot "$raw"; fi
    lit=$(lit_pixels "$raw" "$rect")
    if { [ "$least" = 0 ] && [ "$lit" = 0 ]; } || { [ "$least" != 0 ] && [ "${lit:-0}" -ge "$least" ]; }; then
      pass "$name: $lit pixels lit at $rect"
      return
    fi
    sleep 0.25
  done
  fail "$name: $lit pixels lit at $rect (see $raw)"
}

# The number of pixels in which two PNGs differ.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Waits until the window shows exactly what the harness draws for the same keys
# (which may take a while when an animation runs first). $1 is a name for the record,
# $2 the longest wait in seconds; the keys sent so far are those in the array `keys`.
keys=()
expect_screen_matches_harness() {
  local name=$1 limit=$2
  set -- "${keys[@]}"
  local expected="$WORK/$name-expected.png" actual="$WORK/$name-actual.png" diff="?" i
  "$TOOLS/render_screen" "$expected" "$@" >/dev/null || { fail "$name: the harness cannot render the screen"; return; }
  for i in $(seq 1 $((limit * 4))); do
    if screenshot "$actual"; then
      diff=$(differing_pixels "$expected" "$actual")
      if [ "$diff" = "0" ]; then
        pass "$name: the window equals the harness's framebuffer"
        return
      fi
    fi
    sleep 0.25
  done
  mkdir -p "$BUILD/test-output"
  cp "$expected" "$BUILD/test-output/e2e-$name-expected.png"
  cp "$actual" "$BUILD/test-output/e2e-$name-actual.png" 2>/dev/null
  fail "$name: $diff pixels differ from the harness (see $BUILD/test-output/e2e-$name-*.png)"
}
