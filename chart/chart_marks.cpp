/*
 * Keeps the chart's marks: brackets around the current and waiting parts, index names under bars,
 * and a yellow line for each settled position. The object remembers what it has drawn, so a change
 * erases the old marks in black before drawing new ones. Each drawing method puts the caller's
 * colour back when it returns.
 */
#include "chart/chart_marks.h"

#include "chart/bar_chart.h"
#include "chart/chart_observer.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"

namespace {

// Sets `colour` for one drawing and puts the caller's colour back after it.
class ColourFor {
 public:
  explicit ColourFor(uint8_t colour) : before_(CurrentGraphicsState().colour) { SetColor(colour); }
  ~ColourFor() { SetColor(before_); }
  ColourFor(const ColourFor&) = delete;
  ColourFor& operator=(const ColourFor&) = delete;

 private:
  uint8_t before_;
};

void Bracket(int first, int last) {
  const int left = BarLeft(first) - kPartMarkOverhang, right = BarRight(last) + kPartMarkOverhang;
  Line(left, kPartMarkRow, right, kPartMarkRow);
  Line(left, kPartMarkRow - kPartMarkTick, left, kPartMarkRow);
  Line(right, kPartMarkRow - kPartMarkTick, right, kPartMarkRow);
}

// A name centred under the bar of `position`.
void Name(int position, std::string_view name) {
  const int middle = (BarLeft(position) + BarRight(position) + 1) / 2;
  OutTextXY(middle - TextWidth(name) / 2, kIndexMarkRow, name);
}

}  // namespace

void ChartMarks::MarkPart(int first, int last) {
  // An invalid range becomes 0, 0, which stands for no current part.
  if (first < 1 || first > last || last > kPositions) first = last = 0;
  ActiveChartObserver().MarkPart(static_cast<uint8_t>(first), static_cast<uint8_t>(last));
  Redraw(first, last, waiting_);
}

void ChartMarks::MarkWaitingParts(const std::vector<std::pair<int, int>>& parts) {
  std::vector<std::pair<int, int>> kept;
  for (const auto& [first, last] : parts)
    if (first >= 1 && first <= last && last <= kPositions) kept.emplace_back(first, last);
  Redraw(first_, last_, std::move(kept));
}

// Every old bracket is erased before a new one is drawn, or the erasure could cut into it. The
// current part comes last, so its light red shows where it overlaps a waiting one. `waiting` is a
// copy, since MarkPart passes waiting_ itself.
void ChartMarks::Redraw(int first, int last, std::vector<std::pair<int, int>> waiting) {
  if (first == first_ && last == last_ && waiting == waiting_) return;
  ColourFor colour(kBlack);
  for (const auto& [from, to] : waiting_) Bracket(from, to);
  if (first_ != 0) Bracket(first_, last_);
  first_ = first;
  last_ = last;
  waiting_ = std::move(waiting);
  SetColor(kDarkGrey);
  for (const auto& [from, to] : waiting_) Bracket(from, to);
  if (first_ != 0) {
    SetColor(kLightRed);
    Bracket(first_, last_);
  }
}

// The observer hears every mark, even one off the chart, which is not drawn. With i and j both at
// 2 it hears "i=2,j=2", and "i,j" stands under bar 2.
void ChartMarks::MarkIndices(std::initializer_list<IndexMark> marks) {
  std::array<std::string, kPositions + 1> names{};
  std::string heard;
  for (const IndexMark& mark : marks) {
    if (!heard.empty()) heard += ',';
    heard += std::string(mark.name) + "=" + std::to_string(mark.position);
    if (mark.position < 1 || mark.position > kPositions) continue;
    std::string& at = names[static_cast<size_t>(mark.position)];
    if (!at.empty()) at += ',';
    at += mark.name;
  }
  ActiveChartObserver().MarkIndices(heard);
  ColourFor colour(kBlack);
  for (int p = 1; p <= kPositions; ++p) {
    const size_t at = static_cast<size_t>(p);
    // Only positions whose text changed are redrawn.
    if (names_[at] == names[at]) continue;
    SetColor(kBlack);
    if (!names_[at].empty()) Name(p, names_[at]);
    SetColor(kWhite);
    if (!names[at].empty()) Name(p, names[at]);
  }
  names_ = names;
}

void ChartMarks::MarkSettled(int position) {
  if (position < 1 || position > kPositions) return;
  settled_[static_cast<size_t>(position)] = true;
  ColourFor colour(kYellow);
  Line(BarLeft(position), kSettledMarkRow, BarRight(position), kSettledMarkRow);
}

// Settled lines accumulate until this call.
void ChartMarks::Clear() {
  MarkWaitingParts({});
  MarkPart(0, 0);
  MarkIndices({});
  ColourFor colour(kBlack);
  for (int p = 1; p <= kPositions; ++p)
    if (settled_[static_cast<size_t>(p)]) Line(BarLeft(p), kSettledMarkRow, BarRight(p), kSettledMarkRow);
  settled_ = {};
}
