#!/usr/bin/env bash
# The window at any size: smaller than the picture (a window manager that ignores the
# minimum size), flat, wide, one pixel; full screen on a screen smaller than the picture;
# full screen and back. The program lives on, shows what fits, and answers Esc.
source "$(dirname "$0")/lib.sh"

alive() { kill -0 "$APP_PID" 2>/dev/null; }

start_xvfb
start_program
expect_screen_matches_harness menu 10
for size in 639x479 320x240 640x100 1x1 2000x200 641x0; do
  xdotool windowsize "$WINDOW" "${size%x*}" "${size#*x}" 2>/dev/null
  sleep 0.3
  press Down   # a change while the window is that size: only a box of the picture is sent
  sleep 0.3
  alive && pass "the program lives at $size" || { fail "the program died at $size"; cat "$WORK/stderr"; finish; }
done
xdotool windowsize "$WINDOW" 640 480
expect_screen_matches_harness back-to-640x480 10

# Full screen and back: the picture is where it was, not where the full screen had it.
before=$(window_size)
send_keys alt+Return
sleep 0.5
send_keys alt+Return
sleep 0.5
[ "$(window_size)" = "$before" ] && pass "the window has its size again" || fail "the window is $(window_size), was $before"
expect_screen_matches_harness after-two-toggles 10
xdotool windowsize "$WINDOW" 1280 960
expect_screen_matches_harness at-1280x960 10
send_keys alt+Return
sleep 0.5
send_keys alt+Return
sleep 0.5
expect_screen_matches_harness at-1280x960-after-two-toggles 10
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $EXIT_CODE"

# Full screen on screens smaller than the picture.
for screen in 800x450 640x400 320x240; do
  stop_xvfb
  start_xvfb "$screen"
  start_program
  keys=()
  send_keys alt+Return
  sleep 0.5
  press Down
  sleep 0.3
  alive && pass "full screen on a $screen screen" || { fail "the program died in full screen on a $screen screen"; continue; }
  send_keys alt+Return
  sleep 0.5
  send_keys Escape
  wait_exit 10
  [ "$EXIT_CODE" = "0" ] && pass "Esc ends the program on a $screen screen" || fail "on a $screen screen Esc gave exit code $EXIT_CODE"
done
finish
