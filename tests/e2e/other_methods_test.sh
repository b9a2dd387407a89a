#!/usr/bin/env bash
# "Alte metode" in the real window: opened by the Right arrow, each of its methods run to its
# closing prompt and back on its own item, then Left and Esc back to the main menu, on the item
# it had; every screen compared pixel for pixel with the harness's framebuffer.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program

# A short vector keeps the demonstrations short.
press Return 4 Return 3 0 Return 1 0 Return 4 0 Return 2 0 Return
expect_screen_matches_harness menu-after-entry 10

press Down Down Right
expect_screen_matches_harness other-methods 10

# QuickSort to its closing prompt, then back on its item.
press Return
expect_screen_matches_harness quicksort 60
press space
expect_screen_matches_harness other-methods-after-quicksort 10

# CautareSecv asks its value as CautareBin does, and ends as it ends.
press Up Return 1 0 Return
expect_screen_matches_harness sequential-search 60
press space
expect_screen_matches_harness other-methods-after-search 10

# Esc in an animation ends the method and comes back here too.
press Down Return
sleep 4
press Escape
expect_screen_matches_harness other-methods-after-leaving 10

# Left back to the main menu on its third item, Right and Esc the same, then Esc ends it.
press Left
expect_screen_matches_harness menu-back-by-left 10
press Right Escape
expect_screen_matches_harness menu-back-by-esc 10
press Escape
wait_exit 10
[ "$EXIT_CODE" = "0" ] && pass "Esc at the main menu ends with exit code 0" || fail "the final Esc gave $EXIT_CODE"
finish
