#pragma once
// A demonstration runs to its own track: the menu's music stops, the demonstrations' track
// plays while it runs on a copy of the vector, then the menu's music starts again.

#include <cstdint>
#include <string_view>

#include "chart/element_buffer.h"

inline constexpr std::string_view kMenuTrack = "atomix.mod";
inline constexpr std::string_view kDemonstrationTrack = "circ.mod";

using Demonstration = void (*)(uint8_t n, ElementBuffer& elements);

// The two music calls the bracket makes. They are the background music's PlayTrack and
// StopTrack; tests put recorders in their place to hear the order of the switches.
struct TrackSwitches {
  void (*play)(std::string_view name);
  void (*stop)();
};
extern TrackSwitches MenuMusic;

// Switches to the demonstrations' track, copies the working vector's 20 element bytes into
// `buffer`, runs `demo` on (count, buffer), switches back to the menu's track and clears
// the screen.
void RunDemonstrationBracket(Demonstration demo, ElementBuffer& buffer);
