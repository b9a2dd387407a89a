#!/usr/bin/env bash
# The Pause key freezes an animation until the next key, which is swallowed; then the
# animation goes on to the same end. Held down, it stays frozen.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program

press Return 5 Return 9 0 Return 7 0 Return 5 0 Return 3 0 Return 1 0 Return
expect_screen_matches_harness menu 10
press Down Down Down Return   # bubble sort: 2.8 s of bars, then 5 s of animation
sleep 4
send_keys Pause
sleep 0.5
screenshot "$WORK/frozen-1.png"
sleep 1.5
screenshot "$WORK/frozen-2.png"
[ "$(differing_pixels "$WORK/frozen-1.png" "$WORK/frozen-2.png")" = "0" ] && pass "the animation stands still while frozen" ||
  fail "the animation moved while frozen"
send_keys a                    # ends the freeze and is swallowed: the closing prompt still waits
sleep 1
screenshot "$WORK/thawed.png"
[ "$(differing_pixels "$WORK/frozen-2.png" "$WORK/thawed.png")" != "0" ] && pass "the animation goes on after a key" ||
  fail "the animation did not go on"
expect_screen_matches_harness closing-prompt 30
press space Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "exit code 0" || fail "exit code $EXIT_CODE"

# Holding Pause down: the key's auto-repeat never ends the freeze.
start_program
keys=()
press Return 5 Return 9 0 Return 7 0 Return 5 0 Return 3 0 Return 1 0 Return
expect_screen_matches_harness menu-again 10
press Down Down Down Return
sleep 4
xdotool keydown Pause
sleep 0.3
screenshot "$WORK/held-1.png"
sleep 1.5
screenshot "$WORK/held-2.png"
xdotool keyup Pause
[ "$(differing_pixels "$WORK/held-1.png" "$WORK/held-2.png")" = "0" ] && pass "the animation stands still while Pause is held" ||
  fail "the animation moved while Pause was held"
send_keys a
expect_screen_matches_harness closing-prompt-after-holding-pause 30
press space Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "exit code 0 after holding Pause" || fail "exit code $EXIT_CODE after holding Pause"
finish
