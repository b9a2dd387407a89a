#pragma once
// The heights the chart draws its bars with, by position, read from the buffer the caller
// keeps in step with the picture. Positions are numbered from 1 as the screens number their
// bars; position 11, right of the tenth bar, is the aside slot.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

inline constexpr int kBarPositions = 20;
inline constexpr int kAsideSlot = 11;

// The index of `position` in a row of kBarPositions bytes. A position outside 1 to 20 is a
// fault in the program, never a user's doing.
inline size_t BarIndex(int position) {
  if (position < 1 || position > kBarPositions) {
    std::fprintf(stderr, "element position %d outside 1..%d\n", position, kBarPositions);
    std::abort();
  }
  return static_cast<size_t>(position - 1);
}

// A read-only view; it lives no longer than the buffer it looks at.
class BarHeights {
 public:
  explicit BarHeights(std::span<const uint8_t, kBarPositions> heights) : heights_(heights) {}
  uint8_t operator[](int position) const { return heights_[BarIndex(position)]; }

 private:
  std::span<const uint8_t, kBarPositions> heights_;
};
