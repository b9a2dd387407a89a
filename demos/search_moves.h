#pragma once
// What the two searches draw alike: the value searched for standing in the aside slot, the
// probed bar and that value sliding together in the lane and back apart, and the endings'
// message.

#include <cstdint>
#include <string_view>

// The value searched for in the aside slot, as tall as a freshly drawn bar, its label white.
void DrawSearchedBar(uint8_t x);
// One move each: the raised bar at `m` (its value `probed`) and the searched value `x` close
// in until 29 columns part them, and go back from there.
void SlideTogether(uint8_t m, uint8_t probed, uint8_t x);
void SlideBack(uint8_t m, uint8_t probed, uint8_t x);
// The ending's line in magenta: "valoare gasita pe pozitia 3", "valoarea 50 nu a fost gasita".
void WriteSearchMessage(std::string_view text);
