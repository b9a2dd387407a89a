// The lesson in step with the picture: at every pause of every demonstration, the vector in
// the panel is the one the bars show (each label under its bar, and each bar standing whole
// in its place as tall as its value), and the counts change only as a move begins, never
// in the middle of one.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/bar_chart.h"
#include "chart/lesson.h"
#include "demos/demos.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "tests/demos/demo_fixture.h"

namespace {

constexpr uint8_t kSearchedValue = 40;

const std::vector<std::vector<int>> kVectors = {
    {3, 1, 2},
    {90, 70, 50, 30, 10},
    {40, 20, 40, 20, 40, 7},
    {88, 21, 15, 40, 99, 1, 64, 72, 30, 57},
};

// The box a label takes under its bar: up to two digits of the 8 by 8 font.
constexpr int kLabelWidth = 24;
constexpr int kLabelHeight = 12;
using LabelPixels = std::array<bool, kLabelWidth * kLabelHeight>;

LabelPixels GreenIn(int x, int y) {
  LabelPixels green{};
  for (int dy = 0; dy < kLabelHeight; ++dy)
    for (int dx = 0; dx < kLabelWidth; ++dx)
      green[static_cast<size_t>(dy * kLabelWidth + dx)] = GetPixel(x + dx, y + dy) == kGreen;
  return green;
}

// What the label of each value 0 to 99 looks like, drawn as the chart draws it.
const std::vector<LabelPixels>& Labels() {
  static const std::vector<LabelPixels> labels = [] {
    Harness h;
    std::vector<LabelPixels> drawn;
    for (int value = 0; value <= 99; ++value) {
      ClearDevice();
      SetColor(kGreen);
      WriteBarNumber(1, value);
      drawn.push_back(GreenIn(BarLeft(1), kLabelRow));
    }
    return drawn;
  }();
  return labels;
}

// The cyan rows of column x between the top of the screen and the baseline, when they are
// one unbroken run: its first row and its length.
struct Run {
  int top = 0, length = 0;
  bool operator==(const Run&) const = default;
};
std::optional<Run> CyanRun(int x) {
  Run run;
  for (int y = 0; y <= kBaselineRow; ++y) {
    if (GetPixel(x, y) != kCyan) continue;
    if (run.length > 0 && run.top + run.length != y) return std::nullopt;  // a second run
    if (run.length == 0) run.top = y;
    ++run.length;
  }
  if (run.length == 0) return std::nullopt;
  return run;
}

// The faults of the panel's vector against the picture, as "a[2] = 7 under a label 3".
std::vector<std::string> VectorApart(const LessonView& view) {
  std::vector<std::string> apart;
  for (int p = 1; p <= static_cast<int>(view.values.size()); ++p) {
    const int value = view.values[static_cast<size_t>(p - 1)];
    const std::string said = "a[" + std::to_string(p) + "] = " + std::to_string(value);
    if (value < 0 || value > 99 || GreenIn(BarLeft(p), kLabelRow) != Labels()[static_cast<size_t>(value)])
      apart.push_back(said + " under another label");
    // A bar standing whole in its columns (not on its way sideways, nor beside a copy of
    // itself) is as tall as its value: one row more where it was drawn fresh.
    const std::optional<Run> middle = CyanRun(BarLeft(p) + 5);
    if (middle && CyanRun(BarLeft(p)) == middle && CyanRun(BarRight(p)) == middle &&
        middle->length != value && middle->length != value + 1)
      apart.push_back(said + " on a bar " + std::to_string(middle->length) + " rows tall");
  }
  return apart;
}

TEST(LessonInStep, AtEveryPauseThePanelsVectorIsTheBarsAndItsCountsChangeOnlyAsAMoveBegins) {
  ForEveryDemonstrationOn(kVectors, [](const NamedDemonstration& method, const std::vector<int>& values) {
    Labels();  // drawn before the demonstration's harness is made
    Harness h;
    Lesson lesson;
    const LessonListening listening(lesson);
    h.console.Type("  ");  // the closing prompt (the counting sort has two)
    bool prompted = false;
    size_t pauses = 0;
    uint64_t marks = 0;
    std::string counts;
    std::vector<std::string> faults;
    h.console.onKeyWait = [&] { prompted = true; };
    h.console.onPause = [&](uint64_t atMs, uint16_t) {
      const LessonView& view = lesson.View();
      if (prompted || !view.active || view.values.empty()) return;  // before the first move, after the last
      ++pauses;
      const auto fault = [&](const std::string& what) {
        if (faults.size() < 5)
          faults.push_back("at " + std::to_string(atMs) + " ms, \"" + view.sentence + "\": " + what);
      };
      for (const std::string& apart : VectorApart(view)) fault(apart);
      if (h.console.markCount == marks && view.counts != counts)
        fault("\"" + counts + "\" became \"" + view.counts + "\" in the middle of a move");
      marks = h.console.markCount;
      counts = view.counts;
    };
    ElementBuffer buffer = BufferOf(values);
    method.Searching(kSearchedValue)(static_cast<uint8_t>(values.size()), buffer);
    EXPECT_GT(pauses, 100u);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
  });
}

}  // namespace
