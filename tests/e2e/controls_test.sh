#!/usr/bin/env bash
# The teacher's controls in the real window: Pause or Space freezes an animation and steps
# it a move at a time, + and - change its pace, Esc leaves it for the menu, a stray key
# leaves the closing prompt standing, M silences the music and brings it back; the
# window's title says what is in force.
source "$(dirname "$0")/lib.sh"
start_xvfb

title() { xdotool getwindowname "$WINDOW" 2>/dev/null; }

expect_title() {
  local want=$1 i
  for i in $(seq 1 20); do
    [ "$(title)" = "$want" ] && { pass "title \"$want\""; return; }
    sleep 0.1
  done
  fail "the title is \"$(title)\", not \"$want\""
}

# The same for a title matching the extended regular expression $1.
expect_title_matching() {
  local pattern=$1 i
  for i in $(seq 1 20); do
    [[ "$(title)" =~ $pattern ]] && { pass "title \"$(title)\""; return; }
    sleep 0.1
  done
  fail "the title is \"$(title)\", matching no \"$pattern\""
}

start_program
press Return 3 Return 3 Return 1 Return 2 Return  # the vector 3, 1, 2
expect_screen_matches_harness menu 10
menu_keys=("${keys[@]}")

# The closing prompt of bubble sort, and the menu, as the harness draws them.
"$TOOLS/render_screen" "$WORK/prompt.png" "${menu_keys[@]}" Down Down Down Return >/dev/null
"$TOOLS/render_screen" "$WORK/menu.png" "${menu_keys[@]}" >/dev/null

# Seconds from now until the window shows the picture $1, at most $2 seconds; "none" if never.
seconds_until() {
  local picture=$1 limit=$2 start now shot
  start=$(date +%s.%N)
  while :; do
    # The time is the screenshot's, not the comparison's after it: on a loaded machine the
    # comparison takes a good part of a second, which would count against the quicker paces.
    shot=$(date +%s.%N)
    screenshot "$WORK/now.png" && [ "$(differing_pixels "$picture" "$WORK/now.png")" = "0" ] && break
    now=$(date +%s.%N)
    if [ "$(echo "$now - $start > $limit" | bc -l)" = 1 ]; then
      echo none
      return
    fi
    sleep 0.05
  done
  echo "$shot - $start" | bc -l
}

stays_on() {
  local picture=$1 name=$2
  sleep 1.5
  screenshot "$WORK/later.png"
  [ "$(differing_pixels "$picture" "$WORK/later.png")" = "0" ] && pass "$name" || fail "$name"
}

# Freeze, step with Pause and with Space, resume.
send_keys Down Down Down Return
sleep 3.3  # the bars' 2.8 s, then into the first lift
send_keys Pause
# Bubble sort of 3, 1, 2 has 9 moves: the bars shown, two comparisons, an exchange's three.
expect_title_matching '^Algoritmi de sortare - oprit - pasul [1-9] din 9$'
screenshot "$WORK/frozen.png"
sleep 1
screenshot "$WORK/frozen-later.png"
[ "$(differing_pixels "$WORK/frozen.png" "$WORK/frozen-later.png")" = "0" ] && pass "frozen, the animation stands" ||
  fail "the animation moved while frozen"
previous="$WORK/frozen.png"
for key in Pause space Pause space; do
  send_keys "$key"
  sleep 1  # a move takes a fifth of a second
  screenshot "$WORK/step-$key.png"
  [ "$(differing_pixels "$previous" "$WORK/step-$key.png")" != "0" ] && pass "$key steps the animation" ||
    fail "$key did not step the animation"
  sleep 0.5
  screenshot "$WORK/step-$key-later.png"
  [ "$(differing_pixels "$WORK/step-$key.png" "$WORK/step-$key-later.png")" = "0" ] &&
    pass "after the $key step the animation stands frozen again" || fail "the animation ran on after a $key step"
  [[ "$(title)" =~ ^Algoritmi\ de\ sortare\ -\ oprit\ -\ pasul\ [1-9]\ din\ 9$ ]] ||
    fail "the title during steps is \"$(title)\""
  cp "$WORK/step-$key.png" "$WORK/previous.png"
  previous="$WORK/previous.png"
done
send_keys a  # ends the freeze and is swallowed
expect_title_matching '^Algoritmi de sortare - pasul [1-9] din 9$'
[ "$(seconds_until "$WORK/prompt.png" 20)" != none ] && pass "the animation ran on to its closing prompt" ||
  fail "no closing prompt after the freeze"
stays_on "$WORK/prompt.png" "the key that ended the freeze did not end the prompt"
send_keys space
[ "$(seconds_until "$WORK/menu.png" 10)" != none ] && pass "back at the menu" || fail "not back at the menu"

# The pace: bubble sort of 3, 1, 2 at x1, after + + at x4, after - - - at x1/2.
run_timed() {
  send_keys Down Down Down Return
  local t
  t=$(seconds_until "$WORK/prompt.png" 30)
  send_keys space
  seconds_until "$WORK/menu.png" 10 >/dev/null
  echo "$t"
}
nominal=$(run_timed)
# The notice of a change of pace stands over the picture for two seconds.
send_keys plus plus
expect_title "Algoritmi de sortare - viteza x4"
sleep 2.2
fast=$(run_timed)
send_keys minus minus minus
expect_title "Algoritmi de sortare - viteza x1/2"
sleep 2.2
slow=$(run_timed)
echo "bubble sort of 3, 1, 2: $nominal s at x1, $fast s at x4, $slow s at x1/2"
if [ "$nominal" = none ] || [ "$fast" = none ] || [ "$slow" = none ]; then
  fail "a paced run did not reach its closing prompt"
else
  # x2 would give at most 2: a screenshot's time still rounds each run up by one poll.
  [ "$(echo "$nominal / $fast > 2.2 && $nominal / $fast < 6" | bc -l)" = 1 ] && pass "+ + is about four times faster" ||
    fail "+ + gave $fast s against $nominal s"
  [ "$(echo "$slow / $nominal > 1.5 && $slow / $nominal < 2.7" | bc -l)" = 1 ] &&
    pass "- - - from there is about twice as slow" || fail "- - - gave $slow s against $nominal s"
fi
send_keys plus
expect_title "Algoritmi de sortare"
sleep 2.2

# Esc mid-animation: the menu at once.
send_keys Down Down Down Return
sleep 3.4
send_keys Escape
t=$(seconds_until "$WORK/menu.png" 3)
[ "$t" != none ] && pass "Esc in the animation returns to the menu ($t s)" || fail "Esc in the animation did not return to the menu"
stays_on "$WORK/menu.png" "the menu stays after the Esc"

# A stray key mid-animation is dropped: the closing prompt stands.
send_keys Down Down Down Return
sleep 3.4
send_keys a
[ "$(seconds_until "$WORK/prompt.png" 20)" != none ] && pass "the closing prompt came after a stray key" ||
  fail "no closing prompt after a stray key"
stays_on "$WORK/prompt.png" "the stray key did not end the closing prompt"
send_keys space
seconds_until "$WORK/menu.png" 10 >/dev/null
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "exit code 0" || fail "exit code $EXIT_CODE"

# M: the music off and on, as SDL's disk audio driver hears it.
capture="$WORK/mute.raw"
(cd "$DATA" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" exec "$PROGRAM") >"$WORK/stdout" 2>"$WORK/stderr" &
APP_PID=$!
WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^Algoritmi de sortare$" 2>/dev/null | head -n 1)
focus_window
sleep 2
send_keys m
expect_title "Algoritmi de sortare - fara muzica"
sleep 2
send_keys m
expect_title "Algoritmi de sortare"
sleep 2
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "exit code 0 after M" || fail "exit code $EXIT_CODE after M"
# Tenths of a second of the capture, each loud (L) or silent (.): music, then at least 1.5 s
# of silence, then music again.
shape=$(od -An -v -t d2 -w2 "$capture" | awk -v per=$((14422 * 2 / 10)) '
  { n++; if ($1 > 64 || $1 < -64) loud = 1 }
  n == per { printf (loud ? "L" : "."); n = 0; loud = 0 }')
echo "the capture in tenths of a second: $shape"
if [[ $shape =~ L{10,}\.{15,}L{10,} ]]; then
  pass "M silenced the music and a second M brought it back"
else
  fail "the music was not silenced by M and brought back by a second M"
fi
finish
