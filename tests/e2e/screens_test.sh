#!/usr/bin/env bash
# A walk through every menu item with the real program: a typed vector, then each screen
# at its end, every one compared pixel for pixel with the harness's framebuffer.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program

down() { local i; for i in $(seq 1 "$1"); do press Down; done; }

expect_screen_matches_harness menu 10

# Item 1: a vector of ten typed values, typed ahead without waiting for the screen.
values=(42 7 99 1 63 18 85 30 56 9)
vector_keys=(Return 1 0 Return)
for v in "${values[@]}"; do vector_keys+=($(echo "$v" | grep -o .) Return); done
press "${vector_keys[@]}"
expect_screen_matches_harness menu-after-entry 10

# Item 2 shows the bars with exactly the typed heights.
press Down Return
expect_screen_matches_harness display 10
shot="$WORK/display-check.png"
screenshot "$shot"
for p in $(seq 1 10); do
  v=${values[$((p - 1))]}
  x=$((50 * p + 35))
  top=$(convert "$shot" -crop "1x1+$x+$((200 - v))" -format '%[hex:p{0,0}]' info: 2>/dev/null)
  above=$(convert "$shot" -crop "1x1+$x+$((199 - v))" -format '%[hex:p{0,0}]' info: 2>/dev/null)
  if [ "${top:0:6}" = "00AAAA" ] && [ "${above:0:6}" = "000000" ]; then :; else
    fail "bar $p of value $v: row $((200 - v)) is $top, row $((199 - v)) is $above"
  fi
done
pass "the bars have exactly the typed heights"
press space

# A shorter vector keeps the demonstrations short.
press Return 4 Return 3 0 Return 1 0 Return 4 0 Return 2 0 Return
expect_screen_matches_harness menu-after-second-entry 10

# Items 3 to 8: each demonstration to its closing prompt, then back to the menu.
for item in 3 4 5 6 7 8; do
  down $((item - 1))
  press Return
  expect_screen_matches_harness "item-$item" 60
  press space
  if [ "$item" = 5 ]; then
    expect_screen_matches_harness "item-$item-result" 10  # counting shows the result apart
    press space
  fi
  expect_screen_matches_harness "menu-after-$item" 10
done

# Item 9: a value typed, then the search to its message.
down 8
press Return 6 3 Return
expect_screen_matches_harness item-9 60
press space

# Item 10: the information screen; Esc there only returns to the menu.
down 9
press Return
expect_screen_matches_harness info 10
press Escape
expect_screen_matches_harness menu-after-info 10

press Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "one Esc after every item ends with exit code 0" || fail "the final Esc gave $EXIT_CODE"
finish
