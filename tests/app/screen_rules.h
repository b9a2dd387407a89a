#pragma once
// Rules the menu tests check the framebuffer against.

#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "platform/bgi/graphics.h"

// The colour pattern 20 gives pixel (x, y) in `colour`: anchored to the screen, not to a panel.
inline uint8_t PatternColourAt(const FillPattern& pattern, int x, int y, uint8_t colour) {
  return ((pattern[y & 7] >> (7 - (x & 7))) & 1) ? colour : 0;
}

inline constexpr FillPattern kHatchBytes{0x92, 0x24, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24};

inline uint8_t BackgroundAt(int x, int y) { return PatternColourAt(kHatchBytes, x, y, 8); }

using PixelSet = std::set<std::pair<int, int>>;

// The pixels of `colour` inside the rectangle.
inline PixelSet PixelsOf(int x1, int y1, int x2, int y2, uint8_t colour) {
  PixelSet set;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (GetPixel(x, y) == colour) set.insert({x, y});
  return set;
}

inline PixelSet Shifted(const PixelSet& set, int dx, int dy) {
  PixelSet out;
  for (auto [x, y] : set) out.insert({x + dx, y + dy});
  return out;
}

// The leftmost column in the rectangle holding `colour`; -1 when there is none.
inline int LeftmostOf(int x1, int y1, int x2, int y2, uint8_t colour) {
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y)
      if (GetPixel(x, y) == colour) return x;
  return -1;
}
