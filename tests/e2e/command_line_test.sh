#!/usr/bin/env bash
# The command line with the real program: a method started on a vector runs at once, as the
# same keys run it from the menu, and the menu after it stands on that method; the controls
# asked for are in force from the start; --help and --version print and end; a wrong option
# ends with exit code 2 and one line on standard error, and no window ever opens.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x1024
start_window_manager

# Runs the program with the arguments given and waits for its end; sets EXIT_CODE, and
# WINDOWS to the number of the program's windows seen meanwhile.
run_to_end() {
  (cd "$DATA" && exec "$PROGRAM" "$@") >"$WORK/stdout" 2>"$WORK/stderr" &
  APP_PID=$!
  WINDOWS=0
  local i
  for i in $(seq 1 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    xdotool search --name "^Algoritmi de sortare" >/dev/null 2>&1 && WINDOWS=1
    sleep 0.1
  done
  wait_exit 5
  xdotool search --name "^Algoritmi de sortare" >/dev/null 2>&1 && WINDOWS=1
}

run_to_end --vector 3,1,x --method Bule
error=$(head -n 1 "$WORK/stderr")
[ "$EXIT_CODE" = 2 ] && pass "a wrong value ends with exit code 2" || fail "a wrong value gave exit code $EXIT_CODE"
[ "$error" = "algoritmi: --vector: 'x' is not understood; give 1 to 10 values from 1 to 99, joined by commas, as 5,3,8,1" ] &&
  [ "$(wc -l <"$WORK/stderr")" = 1 ] && pass "it is named in one line: $error" ||
  fail "standard error says: $(cat "$WORK/stderr")"
[ "$WINDOWS" = 0 ] && [ ! -s "$WORK/stdout" ] && pass "no window, nothing on standard output" ||
  fail "a window opened ($WINDOWS) or standard output holds: $(cat "$WORK/stdout")"

run_to_end --frobnicate
[ "$EXIT_CODE" = 2 ] && [ "$WINDOWS" = 0 ] && grep -q "^algoritmi: unknown option '--frobnicate'; the options are --vector," "$WORK/stderr" &&
  pass "an unknown option: exit code 2, no window, its name on standard error" ||
  fail "an unknown option: exit code $EXIT_CODE, $WINDOWS window(s), $(cat "$WORK/stderr")"

run_to_end --help
[ "$EXIT_CODE" = 0 ] && [ "$WINDOWS" = 0 ] && [ ! -s "$WORK/stderr" ] &&
  [ "$(head -n 1 "$WORK/stdout")" = "Usage: algoritmi [OPTION]..." ] && grep -q -- "--no-music" "$WORK/stdout" &&
  pass "--help prints the usage and ends with exit code 0, no window" ||
  fail "--help: exit code $EXIT_CODE, $WINDOWS window(s), $(head -n 1 "$WORK/stdout")"

run_to_end --version
[ "$EXIT_CODE" = 0 ] && [ "$WINDOWS" = 0 ] && [ "$(cat "$WORK/stdout")" = "algoritmi $(sed -n 's/^project(algoritmi .*VERSION \([0-9.]*\)).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] &&
  pass "--version prints \"$(cat "$WORK/stdout")\"" || fail "--version: exit code $EXIT_CODE, \"$(cat "$WORK/stdout")\""

# Bubble sort of 3 1 2 at once: its closing prompt as the menu's keys would have reached it.
start_program --vector 3,1,2 --method Bule
keys=(Return 3 Return 3 Return 1 Return 2 Return Down Down Down Return)
expect_screen_matches_harness method-at-once 60
press space
keys+=(Down Down Down)
expect_screen_matches_harness menu-on-the-method 10
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "Esc at the menu after the method ends with exit code 0" || fail "Esc gave $EXIT_CODE"

# The pace and the music asked for stand in the title from the start; full screen takes the
# whole screen.
start_program --speed x1/4 --no-music --full-screen
for i in $(seq 1 40); do
  [ "$(window_size)" = 1280x1024 ] && break
  sleep 0.1
done
[ "$(xdotool getwindowname "$WINDOW")" = "Algoritmi de sortare - viteza x1/4, fara muzica" ] &&
  pass "the title: $(xdotool getwindowname "$WINDOW")" || fail "the title is \"$(xdotool getwindowname "$WINDOW")\""
expect_window_size 1280x1024 5
send_keys Escape
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "and Esc ends it with exit code 0" || fail "Esc gave $EXIT_CODE"
finish
