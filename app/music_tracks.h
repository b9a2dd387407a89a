#pragma once
// The two tracks of the background music, by file name in the program's folder.

#include <string_view>

inline constexpr std::string_view kMenuTrack = "atomix.mod";
inline constexpr std::string_view kDemonstrationTrack = "circ.mod";
