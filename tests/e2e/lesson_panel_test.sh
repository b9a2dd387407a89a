#!/usr/bin/env bash
# The lesson panel in the real window: on a wide screen the window opens with the panel
# beside the picture, which is as large as ever; at full screen on a 16:9 screen it stands
# where the black was (the picture as large as ever, at the left) and C takes it away, the
# picture centred again; on a 4:3 screen there is none until C, which makes the picture
# smaller to give it room, and the window opens without it. C never reaches the program,
# and the panel follows a bubble sort.
source "$(dirname "$0")/lib.sh"

OUT="$BUILD/test-output"
mkdir -p "$OUT"

# Waits up to $4 seconds until the rectangle $3 of the whole screen, scaled back to 640 by
# 480, differs from the harness's framebuffer for the keys sent so far in at most $2 pixels
# by more than a fifth of the colour range. $1 names it; the screenshot stays in the test
# output folder.
expect_picture_close() {
  local name=$1 limit=$2 rect=$3 wait=$4 i diff="?"
  local expected="$WORK/$name-expected.png" raw="$OUT/e2e-$name.png" scaled="$WORK/$name-scaled.png"
  "$TOOLS/render_screen" "$expected" "${keys[@]}" >/dev/null || { fail "$name: the harness cannot render the screen"; return; }
  for i in $(seq 1 $((wait * 4))); do
    screen_shot "$raw"
    if convert "$raw" -crop "$rect" +repage -sample 640x480! -define png:color-type=2 "$scaled" 2>/dev/null; then
      diff=$(compare -metric AE -fuzz 20% "$expected" "$scaled" null: 2>&1 | cut -d' ' -f1)
      if [ "$diff" -le "$limit" ] 2>/dev/null; then
        pass "$name: the picture at $rect is close to the harness's framebuffer ($diff pixels differ)"
        return
      fi
    fi
    sleep 0.25
  done
  cp "$expected" "$OUT/e2e-$name-expected.png"
  fail "$name: $diff pixels differ from the harness at $rect (see $OUT/e2e-$name*.png)"
}

# A 16:9 screen: the window opens with twice the picture and the panel at its right; at full
# screen the panel takes the black at the right of the picture.
start_xvfb 1920x1080
start_window_manager
start_program
keys=()
press Down
expect_window_size 1760x960 10
expect_screen_matches_harness window-with-panel 10
expect_lit window-panel-texts 480x960+1280+0 10 2000 window
send_keys F11
expect_picture_close fullscreen-panel 0 1440x1080+0+0 10
expect_lit fullscreen-panel-texts 480x1080+1440+0 10 2000
send_keys c
expect_picture_close fullscreen-no-panel 0 1440x1080+240+0 10
expect_lit fullscreen-no-panel-black 240x1080+0+0 5 0
expect_lit fullscreen-no-panel-black-right 240x1080+1680+0 5 0
# C did not reach the menu: Down still moves its highlight from the second item.
press Down
expect_picture_close fullscreen-no-panel-after-a-key 0 1440x1080+240+0 10

# A bubble sort of 3, 1, 2 with the panel: its closing screen, and the panel's texts.
send_keys c
press Up Up Return 3 Return 3 Return 1 Return 2 Return Down Down Down Return
sleep 6
expect_picture_close fullscreen-panel-bubble 0 1440x1080+0+0 20
expect_lit fullscreen-panel-bubble-texts 480x1080+1440+0 10 6000
press space
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $EXIT_CODE"

# A 4:3 screen: no panel until C, which makes the picture smaller to give the panel room.
stop_xvfb
start_xvfb 1024x768
start_window_manager
start_program
keys=()
press Down
expect_window_size 960x720 10  # no room for the panel beside the picture
expect_screen_matches_harness window-without-panel 10
send_keys F11
expect_picture_close fullscreen-4-3 300 1024x768+0+0 10
send_keys c
# A picture smaller than 640 by 480 mixes neighbouring pixels: scaled back up, its thin
# lines differ in a few pixels more.
expect_picture_close fullscreen-4-3-panel 4500 744x558+0+105 10
expect_lit fullscreen-4-3-panel-texts 280x768+744+0 10 2000
expect_lit fullscreen-4-3-panel-above 744x105+0+0 5 0
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $EXIT_CODE"
finish
