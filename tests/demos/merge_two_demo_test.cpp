// Interclasare's first moves: the vector as given, then its two halves sorted in one move,
// which begins on the bars as given (as a step back to it shows them) and ends on the halves
// drawn anew.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/demos/demo_fixture.h"

namespace {

TEST(MergeTwoDemo, TheHalvesAreSortedInOneMoveThatBeginsOnTheGivenBars) {
  Harness h;
  Recorder recorder(h);
  std::vector<std::vector<uint8_t>> atMarks;
  h.console.onMark = [&](uint64_t) { atMarks.push_back(Snapshot()); };
  h.console.Type(" ");
  ElementBuffer buffer = BufferOf({30, 10, 20});
  MergeTwoScreen().run(3, buffer);

  const auto picture = [&](const std::vector<int>& bars) {
    return PictureOf([&] {
      DrawTitleAndExplanation(MergeTwoScreen());
      DrawRowCaptionOf(MergeTwoScreen());
      DrawBarRow(3, BufferOf(bars));
    });
  };
  ASSERT_GE(atMarks.size(), 2u);
  EXPECT_TRUE(recorder.AtLastPause("DrawBars(3)", 0) == picture({30, 10, 20}));
  EXPECT_TRUE(atMarks[1] == picture({30, 10, 20})) << "the second move begins on the bars as given";
  EXPECT_TRUE(recorder.AtLastPause("DrawBars(3)", 1) == picture({10, 30, 20}));
}

}  // namespace
