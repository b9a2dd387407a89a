#pragma once
// The 20 element bytes of a vector, numbered from 1 as the screens number their bars. The
// chart reads a buffer's bytes as its bar heights.

#include <array>
#include <cstdint>

#include "chart/bar_heights.h"

inline constexpr int kElementSlots = kBarPositions;

struct ElementBuffer {
  std::array<uint8_t, kElementSlots> bytes{};

  uint8_t& operator[](int position) { return bytes[BarIndex(position)]; }
  uint8_t operator[](int position) const { return bytes[BarIndex(position)]; }
  bool operator==(const ElementBuffer&) const = default;

  // The chart's view of these bytes, so that a buffer goes to the chart as it is.
  operator BarHeights() const { return BarHeights(bytes); }
};
