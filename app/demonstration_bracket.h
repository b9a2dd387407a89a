#pragma once
// A demonstration runs to its own track: the menu's music stops, the demonstrations' track
// plays while it runs on a copy of the vector, then the menu's music starts again.

#include <cstdint>

#include "vector/element_buffer.h"

using Demonstration = void (*)(uint8_t n, ElementBuffer& elements);

// Switches to the demonstrations' track, copies the working vector's 20 element bytes into
// `buffer`, runs `demo` on (count, buffer), switches back to the menu's track and clears
// the screen. Esc during the demonstration's animation ends it there, and the bracket
// goes on as after its closing prompt. The demonstration can go back a move: it is run
// again from what it started from (platform/console/move_replay.h).
void RunDemonstrationBracket(Demonstration demo, ElementBuffer& buffer);
