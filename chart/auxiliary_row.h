#pragma once
// A second vector drawn as a row of bars of its own, in the lane above the first: the merge's
// auxiliary vector b or the merged vector c. Its bar at position p stands over the vector's
// bar p, in the lane's columns of p, its bottom row just above the lane's floor, in light
// blue, so that the class tells the two vectors apart. The moves of the chart that are
// given the row pass in front of its bars: whatever of them a move erases is drawn again in
// the same step. The caller keeps the row in step with the picture, as it keeps the vector's
// buffer (chart/bar_heights.h); a position with no bar holds 0.

#include <array>
#include <cstdint>
#include <string_view>

#include "chart/bar_heights.h"
#include "platform/bgi/colours.h"

class AuxiliaryRow {
 public:
  // `name` is the caption at the row's left ("b", "c").
  explicit AuxiliaryRow(std::string_view name) : name_(name) {}

  uint8_t operator[](int position) const { return heights_[BarIndex(position)]; }
  void Set(int position, uint8_t height) { heights_[BarIndex(position)] = height; }

  // The caption in the row's colour, and erased again (light grey left current, as the
  // closing prompt expects).
  void DrawCaption() const;
  void EraseCaption() const;

  // Row y of the columns of `position`, or column x, drawn again where a bar of the row
  // covers it: what a step of a move restores after erasing it.
  void RestoreRow(int position, int y) const;
  void RestoreColumn(int x) const;

 private:
  std::string_view name_;
  std::array<uint8_t, kBarPositions> heights_{};
};

// The colour of the row's bars.
inline constexpr uint8_t kAuxiliaryRowColour = kLightBlue;
// The lowest row of an auxiliary bar, and the rows of a bar of `height` above it.
inline constexpr int kAuxiliaryBottomRow = 99;
inline int AuxiliaryTopRow(int height) { return kAuxiliaryBottomRow + 1 - height; }
// A bar of `height` at `position` of the row, in the current colour.
void DrawAuxiliaryBar(int position, int height);
