#!/usr/bin/env bash
# Going back a move in the real window, on a 1920 by 1080 screen with a window manager:
# Home, Right and Left freeze the demonstration on a move, and going back shows the very
# screen the move showed going forward, the badge with it; F1 opens the help over the
# picture and any key closes it; F11 while frozen goes to full screen and stays frozen,
# the badge in the black bar beside the picture.
source "$(dirname "$0")/lib.sh"

OUT="$BUILD/test-output"
mkdir -p "$OUT"

title() { xdotool getwindowname "$WINDOW" 2>/dev/null; }

# The window's screenshot scaled back to 640 by 480, once it has stood still for a moment.
settled_shot() {
  sleep 0.6
  screenshot "$1"
}

same() { [ "$(differing_pixels "$1" "$2")" = "0" ]; }

start_xvfb 1920x1080
start_window_manager
start_program
press Return 5 Return 9 0 Return 7 0 Return 5 0 Return 3 0 Return 1 0 Return  # 90 70 50 30 10
expect_screen_matches_harness menu 10
send_keys Down Down Down Return # bubble sort
sleep 3.5

send_keys Home
settled_shot "$WORK/first.png"
[[ "$(title)" =~ ^Algoritmi\ de\ sortare\ -\ oprit\ -\ pasul\ 1\ din\ [0-9]+$ ]] &&
  pass "Home: the title says \"$(title)\"" || fail "after Home the title is \"$(title)\""
settled_shot "$WORK/first-later.png"
same "$WORK/first.png" "$WORK/first-later.png" && pass "frozen on the first move" || fail "the first move did not stand"
send_keys Right # the first move shows the bars for 2.8 s
sleep 3
settled_shot "$WORK/second.png"
same "$WORK/first.png" "$WORK/second.png" && fail "Right did not step on" || pass "Right steps on a move"
send_keys Right
sleep 0.5
settled_shot "$WORK/third.png"
same "$WORK/second.png" "$WORK/third.png" && fail "Right did not step on again" || pass "Right steps on again"
send_keys Left
settled_shot "$WORK/second-again.png"
same "$WORK/second.png" "$WORK/second-again.png" && pass "Left shows the second move's very screen again" ||
  fail "Left from the third move differs from the second move seen going forward"
send_keys BackSpace
settled_shot "$WORK/first-again.png"
cp "$WORK/second.png" "$OUT/e2e-replay-second-move.png"
same "$WORK/first.png" "$WORK/first-again.png" && pass "Backspace shows the first move's very screen again" ||
  fail "Backspace from the second move differs from the first move"
send_keys End Prior Next
settled_shot "$WORK/last.png"
send_keys Home
settled_shot "$WORK/home-again.png"
same "$WORK/first.png" "$WORK/home-again.png" && pass "End, Page Up, Page Down, then Home: the first move again" ||
  fail "Home after End differs from the first move"
cp "$WORK/first.png" "$OUT/e2e-replay-frozen.png"

# The help over the picture; any key closes it, and the freeze stands.
send_keys F1
settled_shot "$WORK/help.png"
cp "$WORK/help.png" "$OUT/e2e-replay-help.png"
helped=$(differing_pixels "$WORK/first.png" "$WORK/help.png")
[ "$helped" -gt 50000 ] 2>/dev/null && pass "F1 shows the help over the picture ($helped pixels)" ||
  fail "F1 changed only $helped pixels"
send_keys a
settled_shot "$WORK/help-closed.png"
same "$WORK/first.png" "$WORK/help-closed.png" && pass "a key closes the help, the freeze standing" ||
  fail "after the help the screen differs from the frozen move"

# F11 while frozen: full screen, still frozen, the badge in the black bar.
send_keys F11
sleep 1.5
screen_shot "$OUT/e2e-replay-fullscreen.png"
sleep 1
screen_shot "$WORK/fullscreen-later.png"
same "$OUT/e2e-replay-fullscreen.png" "$WORK/fullscreen-later.png" && pass "full screen, the move stands frozen" ||
  fail "the animation moved after F11 while frozen"
[[ "$(title)" =~ oprit ]] && pass "the title still says oprit" || fail "after F11 the title is \"$(title)\""
# With the lesson panel at the right, the picture stands at the left and the badge in its
# top left corner; C takes the panel away, and the picture, centred, leaves a bar for it.
badge=$(convert "$OUT/e2e-replay-fullscreen.png" -crop 160x180+0+0 +repage -format '%[fx:mean>0]' info:)
[ "$badge" = 1 ] && pass "beside the lesson panel the badge stands in the picture's top left corner" ||
  fail "no badge in the picture's top left corner"
send_keys c
sleep 1
screen_shot "$OUT/e2e-replay-fullscreen-no-panel.png"
badge=$(convert "$OUT/e2e-replay-fullscreen-no-panel.png" -crop 240x300+0+0 +repage -format '%[fx:mean>0]' info:)
below=$(convert "$OUT/e2e-replay-fullscreen-no-panel.png" -crop 240x700+0+380 +repage -format '%[max]' info:)
[ "$badge" = 1 ] && [ "$below" = 0 ] && pass "without the panel the badge stands in the bar left of the picture" ||
  fail "no badge in the left bar (top $badge, below $below)"
[[ "$(title)" =~ oprit ]] && pass "C leaves the freeze standing" || fail "after C the title is \"$(title)\""
send_keys F11
sleep 1
send_keys Escape
sleep 0.5
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc, then Esc in the menu: exit code 0" || fail "exit code $EXIT_CODE"
finish
