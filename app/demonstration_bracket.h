#pragma once
// A demonstration runs to its own track: the menu's music stops, the demonstrations' track
// plays while it runs on a copy of the vector, then the menu's music starts again.

#include <cstdint>
#include <functional>
#include <string_view>

#include "vector/element_buffer.h"
#include "vector/working_vector.h"

using Demonstration = void (*)(uint8_t n, ElementBuffer& elements);
// A demonstration with whatever else it reads bound in by value (the search's value), so
// that every run of it sorts or searches the same.
using BoundDemonstration = std::function<void(uint8_t n, ElementBuffer& elements)>;

// Switches to the demonstrations' track, copies `vector`'s 20 element bytes into `copy`,
// runs `demo` on (count, copy), switches back to the menu's track and clears the screen.
// Esc during the demonstration's animation ends it there, and the bracket goes on as after
// its closing prompt. The demonstration can go back a move: it is run again from what it
// started from (platform/console/move_replay.h). On the desktop, F9 in its animation writes a
// GIF of it from the move shown on, named after `method` (the menu's label), into the
// user's pictures folder.
void RunDemonstrationBracket(const BoundDemonstration& demo, const WorkingVector& vector, ElementBuffer& copy,
                             std::string_view method = {});
