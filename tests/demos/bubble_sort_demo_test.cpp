// What is the bubble sort's own: its passes shorten to the last exchange, and a bar never
// compared keeps the height it was first drawn with. The sequences of small vectors, the
// pace, the screens and the copy it sorts are checked with the other demonstrations.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demos/demos.h"
#include "tests/demos/demo_fixture.h"

namespace {

TEST(BubbleSortDemo, TenFallingValuesTakeFortyFiveExchanges) {
  const DemoRun run = RunDemo(BubbleSortDemo, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  const auto calls = [&](const std::string& name) {
    return std::count_if(run.log.begin(), run.log.end(), [&](auto& s) { return s.rfind(name, 0) == 0; });
  };
  EXPECT_EQ(calls("LiftPair"), 45);
  EXPECT_EQ(calls("Swap"), 45);
  // Passes of 9, 8, ..., 1 comparisons, each pair exchanged; the pass after the last one
  // covers a single position and compares nothing.
  std::vector<std::string> words{"bars 10"};
  for (int m = 10; m >= 2; --m)
    for (int i = 1; i < m; ++i) words.push_back(Word("swap", i, i + 1));
  words.push_back("prompt");
  EXPECT_EQ(run.log, Sequence(words));
}

TEST(BubbleSortDemo, SingleBarKeepsItsFreshHeight) {
  Harness h;
  bool sawPrompt = false;
  h.console.onKeyWait = [&] {
    sawPrompt = true;
    Scene end = DemoTexts(BubbleScreen());
    end.FreshBars({1});
    end.Text(250, 0, "press any key", kRed).Text(50, 80, "vectorul sortat este...", kRed);
    EXPECT_TRUE(ScreenIs(end));
  };
  RunDemo(BubbleSortDemo, {1}, h);
  EXPECT_TRUE(sawPrompt);
}

}  // namespace
