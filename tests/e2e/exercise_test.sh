#!/usr/bin/env bash
# An exercise in the real window: E on "Bule" with the vector 3 1 2, every question answered
# right by the keys (Space and the arrows over the bars, digits, D and N) as it appears
# over the picture; the summary says "corecte 6 din 6", the picture beneath is the
# harness's for the same keys, and the result's line comes on standard output. Then again,
# the bars picked by clicks of the mouse.
source "$(dirname "$0")/lib.sh"

OUT="$BUILD/test-output"
mkdir -p "$OUT"

# Waits until a question's box stands over the picture: its dark blue at the height a box of
# three lines or more reaches, near its right end where no text reaches, and no picture has
# that colour.
wait_question() {
  local i pixel
  for i in $(seq 1 60); do
    if screenshot "$WORK/box.png"; then
      pixel=$(convert "$WORK/box.png" -crop 1x1+627+420 +repage -format '%[hex:p{0,0}]' info: 2>/dev/null)
      [ "${pixel:0:6}" = "101048" ] && return 0
    fi
    sleep 0.25
  done
  fail "no question over the picture before $1 (see $OUT/e2e-exercise-$1.png)"
  cp "$WORK/box.png" "$OUT/e2e-exercise-$1.png" 2>/dev/null
  return 1
}

answer() {
  local name=$1
  shift
  wait_question "$name" && press "$@"
}

start_xvfb 1366x768
start_window_manager
start_program --vector 3,1,2
press Down Down Down e
# Bubble sort of 3 1 2: (1, 2) exchanged, (2, 3) exchanged, (1, 2) kept.
answer pair-1 space Right space
answer exchange-1 d
answer pair-2 2 3
answer exchange-2 D
answer pair-3 Right space Left space
answer exchange-3 n
wait_question summary
screen_shot "$OUT/e2e-exercise-summary.png"

# The picture beneath the badge and the box is the demonstration's at its closing prompt.
expected="$WORK/expected.png"
# The harness types the vector that --vector gave.
"$TOOLS/render_screen" "$expected" Return 3 Return 3 Return 1 Return 2 Return "${keys[@]}" >/dev/null || fail "the harness cannot render the closing prompt"
screenshot "$WORK/actual.png"
mask=(-fill black -draw "rectangle 0,0 90,150" -draw "rectangle 0,370 639,479")
convert "$expected" "${mask[@]}" "$WORK/expected-masked.png"
convert "$WORK/actual.png" "${mask[@]}" "$WORK/actual-masked.png"
diff=$(differing_pixels "$WORK/expected-masked.png" "$WORK/actual-masked.png")
[ "$diff" = "0" ] && pass "beneath the exercise, the picture is the demonstration's" ||
  fail "$diff pixels of the picture differ from the harness's"

press space Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "exit code 0" || fail "exit code $EXIT_CODE: $(cat "$WORK/stderr")"
expect_result() {
  local line
  line=$(grep "corecte" "$WORK/stdout")
  [ "$line" = "Metoda bulelor: corecte 6 din 6, în ${line##*, în }" ] && [[ "$line" =~ s$ ]] &&
    pass "$1: the result is \"$line\"" || fail "$1: the result's line is \"$line\""
}
expect_result "by keys"

# A click on bar p of the picture, where the window lays the picture out.
click_bar() {
  local size rect width height left top
  size=$(window_size)
  rect=$(picture_rect "${size%x*}" "${size#*x}") || return 1
  width=${rect%%x*}
  height=${rect#*x}
  height=${height%%+*}
  left=$(echo "$rect" | cut -d+ -f2)
  top=$(echo "$rect" | cut -d+ -f3)
  xdotool mousemove --window "$WINDOW" $((left + (50 * $1 + 35) * width / 640)) $((top + 150 * height / 480)) click 1
  sleep 0.05
}

start_program --vector 3,1,2
keys=()
press Down Down Down e
wait_question click-1 && click_bar 1 && click_bar 2
answer click-exchange-1 d
wait_question click-2 && click_bar 2 && click_bar 3
answer click-exchange-2 d
wait_question click-3 && click_bar 2 && click_bar 1
answer click-exchange-3 n
wait_question click-summary
press space Escape
wait_exit 10
expect_result "by clicks"
finish
