#!/usr/bin/env bash
# The music as the real program plays it, caught with SDL's disk audio driver and compared
# with libxmp's own render: the menu track from its start, the demonstrations' track from
# its start, the menu track again on the way back; the tracks of the data folder for a
# program started in a folder without them; silence where a track is missing or damaged;
# and a program that runs on without any sound device, saying so in one line.
source "$(dirname "$0")/lib.sh"
start_xvfb

RATE=14422

# Starts the program in folder $1 with its sound going to the file $2, waits for its
# window and gives it the focus. Further arguments are set in its environment.
start_program_in() {
  local folder=$1 capture=$2
  shift 2
  (cd "$folder" && exec env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" "$@" "$PROGRAM") >"$WORK/stdout" 2>"$WORK/stderr" &
  APP_PID=$!
  WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^Algoritmi de sortare$" 2>/dev/null | head -n 1)
  focus_window
}

expect_exit_zero() {
  wait_exit 10
  if [ "$EXIT_CODE" = "0" ]; then
    pass "$1: exit code 0"
  else
    fail "$1: exit code $EXIT_CODE; it wrote: $(tr '\n' ';' <"$WORK/stdout") $(tr '\n' ';' <"$WORK/stderr")"
  fi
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

# Started from a folder without music, the program plays the tracks of its data folder.
elsewhere="$WORK/elsewhere"
mkdir -p "$elsewhere"
start_program_in "$elsewhere" "$WORK/elsewhere.raw"
sleep 1.5
enter_short_vector
run_demonstration
send_keys Escape
expect_exit_zero "started outside the data folder"
expect_tracks "started outside the data folder: the data folder's tracks" "$WORK/elsewhere.raw" \
  "$DATA/atomix.mod" "$DATA/circ.mod" "$DATA/atomix.mod"

# A data folder with the fonts alone, so that a track missing here is missing everywhere.
fonts_only="$WORK/fonts-only"
mkdir -p "$fonts_only"
cp "$DATA/LITT.CHR" "$DATA/LCOM.CHR" "$fonts_only/"
only_circ="$WORK/only-circ"
mkdir -p "$only_circ"
cp "$DATA/circ.mod" "$only_circ/"
start_program_in "$only_circ" "$WORK/no-menu-track.raw" ALGORITMI_DRIVER_DIR="$fonts_only"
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

# No usable sound device, whether SDL has no such driver or ALSA finds no device: the
# program runs on silently, and all it writes is one line saying so.
no_sound_line="algoritmi: no sound device, the music is off"
for setting in "SDL_AUDIODRIVER=no-such-driver" "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null" \
  "SDL_AUDIODRIVER=alsa AUDIODEV=nonexistent"; do
  # shellcheck disable=SC2086 # the setting is split into its variables on purpose
  (cd "$elsewhere" && exec env $setting "$PROGRAM") >"$WORK/stdout" 2>"$WORK/stderr" &
  APP_PID=$!
  WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^Algoritmi de sortare$" 2>/dev/null | head -n 1)
  if [ -n "$WINDOW" ]; then
    for i in $(seq 1 50); do
      xdotool windowfocus "$WINDOW" 2>/dev/null
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WINDOW" ] && break
      sleep 0.1
    done
    sleep 1.5  # past the first track's start, where the device is opened
    enter_short_vector
    run_demonstration
    send_keys Escape
    expect_exit_zero "no usable sound device ($setting)"
    if [ "$(cat "$WORK/stderr")" = "$no_sound_line" ] && [ ! -s "$WORK/stdout" ]; then
      pass "no usable sound device ($setting): the one line \"$no_sound_line\" and nothing else"
    else
      fail "no usable sound device ($setting): it wrote: $(tr '\n' ';' <"$WORK/stdout") $(tr '\n' ';' <"$WORK/stderr")"
    fi
  else
    fail "no usable sound device ($setting): the window did not appear"
  fi
done

finish
