#!/usr/bin/env bash
# The picture on a projector's screen and on a large one, with a window manager as on a
# desktop: the window opens with the picture as large as the screen allows and the lesson
# panel at its right, full screen (Alt+Enter, F11) shows the picture as large as fits, at the
# left of the lesson panel, or without the panel (C) centred between black bars, and so does
# a window resized by hand; C's choice holds in the window and at full screen; and, with no
# window manager, full screen asked for and not given leaves the picture laid out for the
# window as it is. Where the scale is whole the picture equals the harness's framebuffer
# pixel for pixel; elsewhere, scaled back to 640 by 480, it is close to it.
source "$(dirname "$0")/lib.sh"

OUT="$BUILD/test-output"
mkdir -p "$OUT"

# True when the rectangle $2 (as 171x768+0+0) of the PNG $1 is all black.
all_black() {
  [ "$(convert "$1" -crop "$2" +repage -format '%[max]' info: 2>/dev/null)" = "0" ]
}

# Waits up to $5 seconds until the rectangle $4 of a screenshot, of the window or of the
# whole screen ($3: window or root), scaled back to 640 by 480, differs from the
# harness's framebuffer for the keys sent so far in at most $2 pixels by more than a
# fifth of the colour range (the mixed pixels where source pixels meet). $1 names it;
# the last screenshot is kept in the test output folder to be looked at.
expect_picture_close() {
  local name=$1 limit=$2 source=$3 rect=$4 wait=$5 i diff="?"
  local expected="$WORK/$name-expected.png" raw="$OUT/e2e-$name.png" scaled="$WORK/$name-scaled.png"
  "$TOOLS/render_screen" "$expected" "${keys[@]}" >/dev/null || { fail "$name: the harness cannot render the screen"; return; }
  for i in $(seq 1 $((wait * 4))); do
    if [ "$source" = root ]; then screen_shot "$raw"; else import -window "$WINDOW" "$raw" 2>/dev/null; fi
    if convert "$raw" -crop "$rect" +repage -sample 640x480! -define png:color-type=2 "$scaled" 2>/dev/null; then
      diff=$(compare -metric AE -fuzz 20% "$expected" "$scaled" null: 2>&1 | cut -d' ' -f1)
      if [ "$diff" -le "$limit" ] 2>/dev/null; then
        pass "$name: the picture is close to the harness's framebuffer ($diff pixels differ)"
        return
      fi
    fi
    sleep 0.25
  done
  cp "$expected" "$OUT/e2e-$name-expected.png"
  cp "$scaled" "$OUT/e2e-$name-scaled.png" 2>/dev/null
  fail "$name: $diff pixels differ from the harness (see $OUT/e2e-$name*.png)"
}

# The black bars on both sides of a picture at $2 (as 1024x768+171+0) of a screen or
# window $3 wide and $4 high, in the PNG $1.
expect_bars() {
  local file=$1 width=${2%%x*} rest=${2#*x} height left
  height=${rest%%+*}
  left=$(echo "$2" | cut -d+ -f2)
  local right=$((left + width))
  if all_black "$file" "${left}x${4}+0+0" && all_black "$file" "$(($3 - right))x${4}+${right}+0"; then
    pass "black bars of $left and $(($3 - right)) pixels beside the picture"
  else
    fail "the sides of the picture at $2 are not black in $file"
  fi
}

# A projector: 1366 by 768.
start_xvfb 1366x768
start_window_manager
start_program
press Down
# The picture 960 by 720, as large as the screen's height allows, and the panel beside it.
expect_window_size 1320x720 10
height=$(window_size | cut -dx -f2)
[ "$height" -ge 700 ] && pass "the window is $height pixels high" || fail "the window is only $height pixels high"
# At one and a half times every source pixel keeps one output pixel of its own colour.
expect_picture_close window-1366x768 0 window 960x720+0+0 10
expect_lit window-1366x768-panel 360x720+960+0 10 2000 window

# At full screen the lesson panel takes the 342 pixels at the right: the picture keeps its
# size at the left. Without the panel (C) it is centred between black bars.
send_keys alt+Return
expect_window_size 1366x768 10
expect_picture_close fullscreen-1366x768 300 root 1024x768+0+0 10
expect_lit fullscreen-1366x768-panel 342x768+1024+0 10 2000
press Down   # a change at full screen: only its box is sent, scaled as the rest
expect_picture_close fullscreen-1366x768-after-a-key 300 root 1024x768+0+0 10
send_keys c
expect_picture_close fullscreen-1366x768-no-panel 300 root 1024x768+171+0 10
expect_bars "$OUT/e2e-fullscreen-1366x768-no-panel.png" 1024x768+171+0 1366 768
# Back in the window the panel stays away, and the picture, as large as before, is centred.
send_keys alt+Return
expect_window_size 1320x720 10
expect_picture_close window-1366x768-again 0 window 960x720+180+0 10
expect_bars "$OUT/e2e-window-1366x768-again.png" 960x720+180+0 1320 720

send_keys F11
expect_window_size 1366x768 10
expect_picture_close fullscreen-by-F11 300 root 1024x768+171+0 10
send_keys F11
expect_window_size 1320x720 10

# Resized by hand: the picture as large as fits, centred.
xdotool windowsize "$WINDOW" 1000 700
expect_window_size 1000x700 10
expect_picture_close resized-1000x700 1500 window 933x700+33+0 10
expect_bars "$OUT/e2e-resized-1000x700.png" 933x700+33+0 1000 700
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $EXIT_CODE"

# A large screen: twice the picture in a window, exactly; at full screen 1440 by 1080.
stop_xvfb
start_xvfb 1920x1080
start_window_manager
start_program
keys=()
press Down Down
expect_window_size 1760x960 10
expect_screen_matches_harness window-1920x1080 10
expect_lit window-1920x1080-panel 480x960+1280+0 10 2000 window
send_keys F11
expect_window_size 1920x1080 10
expect_picture_close fullscreen-1920x1080 0 root 1440x1080+0+0 10
send_keys c
expect_picture_close fullscreen-1920x1080-no-panel 0 root 1440x1080+240+0 10
expect_bars "$OUT/e2e-fullscreen-1920x1080-no-panel.png" 1440x1080+240+0 1920 1080
send_keys F11
expect_window_size 1760x960 10
PANEL=hidden
expect_screen_matches_harness window-1920x1080-again 10
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $EXIT_CODE"

# A projector with no window manager: nothing takes the window to full screen, and the
# picture stays laid out for the window as it is, whole, with no band of black, through F11
# and Alt+Enter and back. A key after each change shows that the change was taken.
stop_xvfb
start_xvfb 1366x768
start_program
keys=()
press Down
expect_window_size 1320x720 10
expect_picture_close bare-window-1366x768 0 window 960x720+0+0 10
for toggle in F11 F11 alt+Return alt+Return; do
  send_keys "$toggle"
  press Down
  expect_window_size 1320x720 10
  expect_picture_close "bare-$toggle-$((${#keys[@]} - 1))" 0 window 960x720+0+0 10
done
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $EXIT_CODE"
finish
