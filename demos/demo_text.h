#pragma once
// What the demonstration screens write besides the bars: texts at fixed points, in the
// text style the menu leaves current, and the few colours they use.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/graphics.h"

namespace demo_colour {
inline constexpr uint8_t kBlack = 0;
inline constexpr uint8_t kGreen = 2;
inline constexpr uint8_t kRed = 4;
inline constexpr uint8_t kBrown = 6;
inline constexpr uint8_t kLightGrey = 7;
inline constexpr uint8_t kYellow = 14;
}  // namespace demo_colour

struct TextLine {
  int x;
  int y;
  std::string_view text;
};

// Each line at its point, in the colour in force.
inline void WriteLines(std::span<const TextLine> lines) {
  for (const TextLine& line : lines) OutTextXY(line.x, line.y, line.text);
}
