#pragma once
// Marks on the chart that any method can use: a bracket under the part of the vector being
// worked on, the names of its indices (i, j, st, dr...) under their bars, and a label shown
// underlined once its value has reached its final place. They are drawn at once, with no pause
// and no move of their own, in the free rows between the labels and the title: the names
// white on the row the aside slot's captions use, the bracket light red below them (the
// parts waiting their turn dark grey). Each is
// erased by drawing it again in black, as the chart erases its labels. The drawing colour
// is left as it was.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/aside_slot.h"

inline constexpr int kIndexMarkRow = kSlotCaptionRow;
// The line under a settled label, in the free row between the labels and the names.
inline constexpr int kSettledMarkRow = kIndexMarkRow + 3;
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
  // The parts still waiting their turn (a recursion's), first to last each, bracketed in
  // dark grey under the part worked on, in place of the ones shown; a part outside 1 to 11
  // or empty is left out.
  void MarkWaitingParts(const std::vector<std::pair<int, int>>& parts);
  // These names under their bars, in place of the ones shown; names that share a position
  // stand together, joined by commas in the order given ("i,j").
  void MarkIndices(std::initializer_list<IndexMark> marks);
  // A yellow line under the label of `position`, as wide as its bar: its value is where it
  // stays. It stays until Clear.
  void MarkSettled(int position);
  // The brackets, every name and every settled line erased.
  void Clear();

 private:
  static constexpr int kPositions = 11;
  void Redraw(int first, int last, std::vector<std::pair<int, int>> waiting);
  int first_ = 0, last_ = 0;
  std::vector<std::pair<int, int>> waiting_;
  std::array<bool, kPositions + 1> settled_{};
  std::array<std::string, kPositions + 1> names_{};  // by position, 1 to 11
};
