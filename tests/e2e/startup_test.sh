#!/usr/bin/env bash
# The real program's ways in and out: Esc, no display, a break, a close request, starts in a
# row on an X server that never resets; and the window showing exactly the framebuffer. With
# its fonts missing or damaged, it runs on and names each file it could not use, in one line.
source "$(dirname "$0")/lib.sh"
start_xvfb

# The tests' X server never resets when its last client leaves: what a client left on it
# outlives the client, and no connection being set up at that moment is closed.
xprop -root -f ALGORITMI_MARK 8s -set ALGORITMI_MARK kept
mark=$(xprop -root ALGORITMI_MARK 2>/dev/null)
[ "$mark" = 'ALGORITMI_MARK(STRING) = "kept"' ] && pass "the X server kept its state after its last client left" ||
  fail "the X server reset after its last client left: $mark"

# Starts one after another, each as the one before ends, as a lesson restarts the program:
# every one opens its window at its first try, and Esc ends it with exit code 0.
starts=0
for i in $(seq 1 10); do
  start_program
  send_keys Escape
  wait_exit 10
  [ "$EXIT_CODE" = "0" ] && starts=$((starts + 1))
done
[ "$starts" = 10 ] && pass "ten starts in a row, each with its window and exit code 0" ||
  fail "only $starts of ten starts in a row ended with exit code 0"

start_program
expect_screen_matches_harness first-screen 10
send_keys Escape
wait_exit 10; code=$EXIT_CODE
[ "$code" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $code"

start_program
kill -INT "$APP_PID"
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null && send_keys a
wait_exit 10; code=$EXIT_CODE
[ "$code" = "255" ] && pass "a break then a key gives exit code 255" || fail "a break gave exit code $code"

start_program
"$TOOLS/x11_close_request" "$WINDOW"
wait_exit 5; code=$EXIT_CODE
[ "$code" = "0" ] && pass "a close request ends the program with exit code 0" || fail "a close request gave exit code $code"

start_program
kill -TERM "$APP_PID"
wait_exit 5; code=$EXIT_CODE
[ "$code" = "143" ] && pass "SIGTERM ends the program promptly" || fail "SIGTERM gave exit code $code"

(cd "$DATA" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$PROGRAM") >"$WORK/nodisplay" 2>/dev/null
code=$?
message=$(head -n 1 "$WORK/nodisplay")
[ "$code" = "1" ] && pass "without a display the exit code is 1" || fail "without a display the exit code was $code"
[ "$message" = "BGI Error: Graphics not initialized (use InitGraph)" ] && pass "without a display the library's message is shown" ||
  fail "without a display the message was: $message"

# Fonts: LITT.CHR damaged and LCOM.CHR missing in the folder named for them, none in the
# current folder. The sound goes to a file, so that the lines are the fonts' alone.
fonts="$WORK/fonts"
empty="$WORK/empty"
mkdir -p "$fonts" "$empty"
head -c 100 "$DATA/LITT.CHR" >"$fonts/LITT.CHR"
(cd "$empty" && exec env ALGORITMI_DRIVER_DIR="$fonts" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/fonts.raw" \
  "$PROGRAM") >"$WORK/stdout" 2>"$WORK/stderr" &
APP_PID=$!
WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^Algoritmi de sortare$" 2>/dev/null | head -n 1)
focus_window
send_keys Up Return # the information screen, in the complex font
sleep 0.5
send_keys space Escape
wait_exit 10; code=$EXIT_CODE
[ "$code" = "0" ] && pass "without usable fonts the program runs and ends with exit code 0" ||
  fail "without usable fonts the exit code was $code"
printf 'algoritmi: cannot use the font file %s, the 8x8 font stands in\n' "$fonts/LITT.CHR" "$fonts/LCOM.CHR" >"$WORK/font-lines"
if cmp -s "$WORK/stderr" "$WORK/font-lines" && [ ! -s "$WORK/stdout" ]; then
  pass "without usable fonts: one line for each font file, naming it, and nothing else"
else
  fail "without usable fonts it wrote: $(tr '\n' ';' <"$WORK/stdout") $(tr '\n' ';' <"$WORK/stderr")"
fi

finish
