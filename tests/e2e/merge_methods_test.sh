#!/usr/bin/env bash
# MergeSort and Interclasare in the real window: from the second menu, each to its closing
# prompt and back to that menu, every screen equal to the harness's framebuffer; then Esc
# back to the main menu on its item, and Esc there ends the program.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program

expect_screen_matches_harness menu 10
# Five values, two of them equal, so that the merges meet equal values too.
press Return 5 Return 4 0 Return 1 0 Return 4 0 Return 2 0 Return 7 Return
expect_screen_matches_harness menu-after-entry 10

press Right
expect_screen_matches_harness other-methods 10
press Down Return
expect_screen_matches_harness merge-sort-prompt 60
press space
expect_screen_matches_harness other-methods-after-merge-sort 10

press Down Return
expect_screen_matches_harness merge-two-prompt 60
press space
expect_screen_matches_harness other-methods-after-merge-two 10

press Escape
expect_screen_matches_harness menu-after-other-methods 10
press Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc at the main menu ends with exit code 0" || fail "the final Esc gave $EXIT_CODE"
finish
