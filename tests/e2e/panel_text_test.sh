#!/usr/bin/env bash
# The lesson panel's text at every step at full screen on a projector's 1366 by 768 and on
# 1920 by 1080, measured on screenshots of the real window: Ctrl and = makes its letters
# larger step by step, until at the largest the capitals of the code and of the sentence
# stand a fortieth of the screen's height or more (19 and 27 pixels), and Ctrl and - makes
# them smaller again; the picture stays whole and 4:3 beside the panel at every step, and no
# text of the panel ever reaches the screen's right edge, at the end of a bubble sort of ten
# values neither. None of these keys reaches the program.
source "$(dirname "$0")/lib.sh"

OUT="$BUILD/test-output"
mkdir -p "$OUT"

# The panel's rectangle on a screen $1 by $2 at the step in force.
panel_rect() {
  "$TOOLS/window_layout" "$1" "$2" shown "$PANEL_STEP" | sed -n 2p
}

# The lines of the colour $3 (RRGGBB) in the rectangle $2 of the PNG $1: "top bottom height"
# each, the height of the line's first letter.
text_lines() {
  convert "$1" -crop "$2" +repage "$WORK/panel.ppm" 2>/dev/null && "$TOOLS/text_lines" "$WORK/panel.ppm" "$3"
}

# Waits up to $4 seconds until the picture at the step in force, on a screen $2 wide and $3
# high, is 4:3 and equals, to a fiftieth of the colour range, the harness's framebuffer for
# the keys sent so far scaled to its size by the window's own scaler. $1 names the
# screenshot kept.
expect_picture_whole() {
  local name=$1 width=$2 height=$3 wait=$4 i diff="?" rect
  local raw="$OUT/e2e-$name.png" expected="$WORK/$name-expected.ppm" cut="$WORK/$name-cut.ppm"
  rect=$(picture_rect "$width" "$height") || { fail "$name: no picture"; return; }
  local w=${rect%%x*} rest=${rect#*x}
  local h=${rest%%+*}
  [ $((w * 3)) -le $((h * 4 + 3)) ] && [ $((w * 3 + 3)) -ge $((h * 4)) ] || fail "$name: the picture $rect is not 4:3"
  "$TOOLS/render_screen" --scaled "${w}x${h}" "$expected" "${keys[@]}" >/dev/null ||
    { fail "$name: the harness cannot render the screen"; return; }
  for i in $(seq 1 $((wait * 4))); do
    screen_shot "$raw"
    if convert "$raw" -crop "$rect" +repage "$cut" 2>/dev/null; then
      diff=$(compare -metric AE -fuzz 2% "$expected" "$cut" null: 2>&1 | cut -d' ' -f1)
      if [ "$diff" = 0 ]; then
        pass "$name: the picture at $rect is whole, as the harness draws it"
        return
      fi
    fi
    sleep 0.25
  done
  convert "$expected" "$OUT/e2e-$name-expected.png" 2>/dev/null
  fail "$name: $diff pixels of the picture at $rect differ from the harness (see $OUT/e2e-$name*.png)"
}

# Waits up to $4 seconds until the panel at the step in force, on a screen $2 by $3, has its
# texts (more than 2000 pixels lit); the screenshot is kept as $1.
expect_panel() {
  local name=$1 rect
  rect=$(panel_rect "$2" "$3")
  expect_lit "$name" "$rect" "$4" 2000
}

# No text in the last 10 columns of the screen: nothing of the panel reaches the edge.
expect_clear_right_edge() {
  local name=$1 width=$2 height=$3 lit
  lit=$(lit_pixels "$OUT/e2e-$name.png" "10x${height}+$((width - 10))+0")
  [ "$lit" = 0 ] && pass "$name: no text reaches the screen's right edge" ||
    fail "$name: $lit pixels lit in the last 10 columns (see $OUT/e2e-$name.png)"
}

# The heights, at the step in force, of the code's capitals (the figures of the vector's
# first cell, in the code's face and size: white line 2) and of the text's (the first letter
# of the counts, in the sentence's face and size: white line 3, or of the sentence itself,
# the first yellow line after the counts, with $4 = sentence), in the screenshot of $1.
letter_heights() {
  local shot="$OUT/e2e-$1.png" rect white code counts sentence
  rect=$(panel_rect "$2" "$3")
  white=$(text_lines "$shot" "$rect" ffffff)
  code=$(echo "$white" | sed -n 2p | cut -d' ' -f3)
  counts=$(echo "$white" | sed -n 3p)
  if [ "${4:-}" = sentence ]; then
    sentence=$(text_lines "$shot" "$rect" ffff55 | awk -v after="${counts%% *}" '$1 > after { print $3; exit }')
    echo "${code:-0} ${sentence:-0}"
  else
    echo "${code:-0} $(echo "$counts" | cut -d' ' -f3)"
  fi
}

# One screen: $1 by $2, the least height of a capital at the largest step $3.
check_screen() {
  local width=$1 height=$2 least=$3 size="$1x$2" step heights code text before_code=0 before_text=0
  start_xvfb "$size"
  start_window_manager
  start_program
  keys=()
  send_keys F11
  expect_window_size "$size" 10
  PANEL=shown
  # Ten values, then the bubble sort, frozen at its first move: "Sunt 10 elemente: ...".
  press Return 1 0 Return
  for value in 41 3 95 1 58 10 2 88 77 6; do press $(echo "$value" | sed 's/./& /g') Return; done
  press Down Down Down Return
  sleep 1
  send_keys Home
  for step in 0 1 2 3 4; do
    if [ "$step" -gt 0 ]; then
      send_keys ctrl+equal
      PANEL_STEP=$step
    fi
    sleep 0.5
    expect_panel "panel-text-$size-step-$step" "$width" "$height" 10
    expect_clear_right_edge "panel-text-$size-step-$step" "$width" "$height"
    heights=$(letter_heights "panel-text-$size-step-$step" "$width" "$height" sentence)
    code=${heights% *}
    text=${heights#* }
    echo "step $step: the code's capitals $code pixels high, the sentence's $text"
    if [ "$code" -gt "$before_code" ] && [ "$text" -gt "$before_text" ]; then
      pass "$size step $step: the letters are larger than a step before ($code and $text pixels)"
    else
      fail "$size step $step: the letters are $code and $text pixels high, after $before_code and $before_text"
    fi
    before_code=$code
    before_text=$text
  done
  [ "$code" -ge "$least" ] && [ "$text" -ge "$least" ] &&
    pass "$size: at the largest step the capitals are $code and $text pixels high, $least at least" ||
    fail "$size: at the largest step the capitals are $code and $text pixels high, less than $least"
  # Back to the start's size, then the end of the sort, at every step.
  send_keys ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus
  PANEL_STEP=0
  send_keys End
  sleep 0.5
  send_keys space
  sleep 1
  for step in 0 1 2 3 4; do
    if [ "$step" -gt 0 ]; then
      send_keys ctrl+equal
      PANEL_STEP=$step
    fi
    expect_picture_whole "panel-end-$size-step-$step" "$width" "$height" 20
    expect_clear_right_edge "panel-end-$size-step-$step" "$width" "$height"
  done
  heights=$(letter_heights "panel-end-$size-step-4" "$width" "$height")
  [ "${heights% *}" -ge "$least" ] && [ "${heights#* }" -ge "$least" ] &&
    pass "$size: at the end, at the largest step, the capitals are ${heights% *} and ${heights#* } pixels high" ||
    fail "$size: at the end, at the largest step, the capitals are only ${heights% *} and ${heights#* } pixels high"
  # The closing prompt still waits: none of those keys reached it. One more ends it, and the
  # step holds at the menu.
  press x
  expect_picture_whole "panel-menu-$size" "$width" "$height" 10
  send_keys Escape
  wait_exit 10
  [ "$EXIT_CODE" = "0" ] && pass "Esc ends the program with exit code 0" || fail "Esc gave exit code $EXIT_CODE"
  stop_xvfb
}

check_screen 1366 768 19
check_screen 1920 1080 27
finish
