#pragma once
// Marks on the chart that any method can use: a bracket under the part of the vector being
// worked on, the names of its indices (i, j, st, dr...) under their bars, and a label shown
// settled once its value has reached its final place. They are drawn at once, with no pause
// and no move of their own, in the free rows between the labels and the title: the names
// white on the row the aside slot's captions use, the bracket light red below them. Each is
// erased by drawing it again in black, as the chart erases its labels. The drawing colour
// is left as it was.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "chart/aside_slot.h"

inline constexpr int kIndexMarkRow = kSlotCaptionRow;
// The bracket's line; its ends rise to kPartMarkRow - kPartMarkTick.
inline constexpr int kPartMarkRow = 250;
inline constexpr int kPartMarkTick = 4;
// How far the bracket reaches past the outer bars' columns.
inline constexpr int kPartMarkOverhang = 5;

// An index by its name and the position it holds; a position outside 1 to 11 (an index
// past an end, or one not set) shows no name.
struct IndexMark {
  std::string_view name;
  int position;
};

// What one demonstration has marked, so that each new mark first erases the old one.
class ChartMarks {
 public:
  // Positions first to last bracketed; none when first is 0 or past last.
  void MarkPart(int first, int last);
  // These names under their bars, in place of the ones shown; names that share a position
  // stand together, joined by commas in the order given ("i,j").
  void MarkIndices(std::initializer_list<IndexMark> marks);
  // The label of `position` rewritten from green to yellow: its value `value` is where it
  // stays.
  static void MarkSettled(int position, uint8_t value);
  // The bracket and every name erased.
  void Clear();

 private:
  static constexpr int kPositions = 11;
  int first_ = 0, last_ = 0;
  std::array<std::string, kPositions + 1> names_{};  // by position, 1 to 11
};
