// The virtual time each demonstration spends in pauses, which sets its pace.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/demos/demo_fixture.h"

namespace {

struct PaceCase {
  const DemoScreen& (*screen)();
  std::vector<int> values;
  uint64_t ms;
};

const std::vector<int> k312{3, 1, 2};
const std::vector<int> kRising{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<int> kTenToOne{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const std::vector<int> kFalling{99, 98, 97, 96, 95, 94, 93, 92, 91, 90};

TEST(DemoPace, VirtualTimeOfThePauses) {
  const std::vector<PaceCase> cases = {
      {BubbleScreen, k312, 2800 + 2 * 708},  // 3 comparisons and 2 exchanges: 4,216 ms
      {BubbleScreen, kTenToOne, 25570},      // 45 comparisons, 45 exchanges
      {BubbleScreen, kRising, 2800 + 9 * 404},
      {BubbleScreen, {77}, 2800},
      {InterchangeScreen, k312, 2800 + 2 * 708},  // 3 comparisons, exchanges (1, 2) and (2, 3): 4,216 ms
      // Exchanges with far positions take longer: 37,570 ms against bubble sort's 25,570.
      {InterchangeScreen, kTenToOne, 37570},
      {InterchangeScreen, kRising, 2800 + 45 * 404},
      {InterchangeScreen, {3, 2, 1}, 2800 + 3 * 404 + 2 * (51 + 101 + 51)},
      {InterchangeScreen, {77}, 2800},
      {CountingScreen, k312, 4012},
      {CountingScreen, kFalling, 20980},
      {DirectInsertionScreen, k312, 10224},
      {DirectInsertionScreen, kFalling, 52504},
      {DirectSelectionScreen, k312, 10230},
      {DirectSelectionScreen, kFalling, 50772},
      {BinaryInsertionScreen, k312, 10224},
      {BinaryInsertionScreen, kFalling, 42000},
      // 3 comparisons of 404 ms; 5 carries into b, each rising the rows its value leaves of
      // the lane and travelling 50 columns a position (1 when it stays); 5 drops of 202 ms.
      {MergeSortScreen, k312, 2800 + 3 * 404 + 2 * (151 + 149 + 101 + 150 + 149) + 5 * 202},
      {MergeSortScreen, kFalling, 25226},  // 15 comparisons, 34 carries, 34 drops
      {MergeSortScreen, {77}, 2800},
      // The halves shown again once sorted, 2 comparisons, 3 carries into c and c's one drop.
      {MergeTwoScreen, k312, 2 * 2800 + 2 * 404 + 2 * (101 + 150 + 149) + 202},
      {MergeTwoScreen, kFalling, 12972},  // 5 comparisons: b all below a
      {MergeTwoScreen, {77}, 2800 + 2 * (24 + 1) + 202},
  };
  for (const PaceCase& c : cases) {
    const DemoScreen& screen = c.screen();
    SCOPED_TRACE(std::string(screen.name) + " " + ::testing::PrintToString(c.values));
    Harness h;
    h.console.Type("ab");
    ElementBuffer buffer = BufferOf(c.values);
    screen.run(static_cast<uint8_t>(c.values.size()), buffer);
    EXPECT_EQ(h.console.elapsedMs, c.ms);
  }
}

// Nothing but the chart's animations pauses: the prompts and the second screen of the
// counting demonstration come at once. The bars' pause comes first, and again each time
// the bars are shown anew (the merge's halves, once sorted).
TEST(DemoPace, EveryPauseIsAnAnimationStepOrTheBarsPause) {
  for (const DemoScreen* screen : AllDemoScreens()) {
    Harness h;
    std::vector<uint16_t> lengths;
    std::vector<std::string> log;
    RecordChart record(log);
    h.console.onPause = [&](uint64_t, uint16_t ms) { lengths.push_back(ms); };
    h.console.Type("ab");
    ElementBuffer buffer = BufferOf({3, 1, 2});
    screen->run(3, buffer);
    ASSERT_FALSE(lengths.empty()) << screen->name;
    EXPECT_EQ(lengths.front(), 2800) << screen->name;
    const auto barsShown = std::count(log.begin(), log.end(), "DrawBars(3)");
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 2800), barsShown) << screen->name;
    for (size_t i = 1; i < lengths.size(); ++i)
      EXPECT_TRUE(lengths[i] == 2 || lengths[i] == 2800) << screen->name;
  }
}

}  // namespace
