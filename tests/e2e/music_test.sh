#!/usr/bin/env bash
# The music as the real program plays it, caught with SDL's disk audio driver and compared
# with libxmp's own render: the menu track from its start, the demonstrations' track from
# its start, the menu track again on the way back; silence where a track is missing or
# damaged; and a program that runs on without any sound device.
source "$(dirname "$0")/lib.sh"
start_xvfb

RATE=14422

# Starts the program in folder $1 with its sound going to the file $2, waits for its
# window and gives it the focus.
start_program_in() {
  local folder=$1 capture=$2
  (cd "$folder" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" exec "$PROGRAM") >"$WORK/stdout" 2>"$WORK/stderr" &
  APP_PID=$!
  WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^Algoritmi de sortare$" 2>/dev/null | head -n 1)
  focus_window
}

expect_exit_zero() {
  wait_exit 10
  [ "$EXIT_CODE" = "0" ] && pass "$1: exit code 0" ||
    { fail "$1: exit code $EXIT_CODE"; grep -v '^ALSA' "$WORK/stdout" "$WORK/stderr" | sed 's/^/    /'; }
}

# $1 the name of the check, $2 the capture, then the tracks expected in turn.
expect_tracks() {
  local name=$1 capture=$2
  shift 2
  if "$TOOLS/match_render" "$capture" "$RATE" 1.0 "$@" >"$WORK/match" 2>&1; then
    pass "$name: $(grep -v '^match$' "$WORK/match" | tr '\n' ';')"
  else
    fail "$name: $(tr '\n' ';' <"$WORK/match")"
  fi
}

# A vector of two elements first, so that the demonstration is over in a few seconds.
enter_short_vector() {
  send_keys Return
  sleep 0.5
  send_keys 2 Return 5 Return 3 Return
  sleep 0.5
}

# The interchange demonstration: the third item; any key leaves it once it is done.
run_demonstration() {
  send_keys Down Down Return
  sleep 7
  send_keys space
  sleep 2.5
}

both="$WORK/both"
mkdir -p "$both"
cp "$DATA/atomix.mod" "$DATA/circ.mod" "$both/"

start_program_in "$both" "$WORK/menu.raw"
sleep 3
send_keys Escape
expect_exit_zero "the menu with music"
expect_tracks "the menu plays atomix.mod" "$WORK/menu.raw" "$both/atomix.mod"

start_program_in "$both" "$WORK/switch.raw"
sleep 1.5
enter_short_vector
run_demonstration
send_keys Escape
expect_exit_zero "a demonstration"
expect_tracks "a demonstration switches to circ.mod and back" "$WORK/switch.raw" \
  "$both/atomix.mod" "$both/circ.mod" "$both/atomix.mod"

only_circ="$WORK/only-circ"
mkdir -p "$only_circ"
cp "$DATA/circ.mod" "$only_circ/"
start_program_in "$only_circ" "$WORK/no-menu-track.raw"
sleep 1.5
enter_short_vector
run_demonstration
send_keys Escape
expect_exit_zero "atomix.mod missing"
expect_tracks "atomix.mod missing: the menu is silent, the demonstration has music" \
  "$WORK/no-menu-track.raw" "$only_circ/circ.mod"

damaged="$WORK/damaged"
mkdir -p "$damaged"
head -c 1500 "$DATA/atomix.mod" >"$damaged/atomix.mod"
head -c 3000 /dev/urandom >"$damaged/circ.mod"
start_program_in "$damaged" "$WORK/damaged.raw"
sleep 1.5
enter_short_vector
run_demonstration
send_keys Escape
expect_exit_zero "damaged modules"
expect_tracks "damaged modules: silence throughout" "$WORK/damaged.raw"

(cd "$both" && SDL_AUDIODRIVER=no-such-driver exec "$PROGRAM") >"$WORK/stdout" 2>"$WORK/stderr" &
APP_PID=$!
WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^Algoritmi de sortare$" 2>/dev/null | head -n 1)
if [ -n "$WINDOW" ]; then
  for i in $(seq 1 50); do
    xdotool windowfocus "$WINDOW" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WINDOW" ] && break
    sleep 0.1
  done
  send_keys Escape
  expect_exit_zero "no usable sound device"
else
  fail "no usable sound device: the window did not appear"
fi

finish
