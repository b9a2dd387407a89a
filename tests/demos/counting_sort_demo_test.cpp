// The counting demonstration's rank row, its two screens and its two key waits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/demos/demo_fixture.h"

namespace {

// The caption and the rank row under the labels; the title starts lower, at y = 315.
constexpr Region kRankRows{0, 245, kScreenWidth - 1, 312};

// Builds the expected pixels of the rank row by drawing it as a reference picture and cropping to
// kRankRows. PictureOf draws on the same screen, so anything needed from a demonstration's run has
// to be captured before this is called.
std::vector<uint8_t> RankRow(const std::vector<int>& ranks) {
  return Pixels(PictureOf([&] {
                  SetColor(7);
                  OutTextXY(30, 250, "Vector de ranguri:");
                  // Ranks are indexed from 0 but bar positions from 1, so ranks[0] is written at
                  // BarLeft(1).
                  for (size_t p = 0; p < ranks.size(); ++p)
                    OutTextXY(BarLeft(static_cast<int>(p) + 1), 270, NumberLabel(ranks[p]));
                }),
                kRankRows);
}

// Every rank starts at 1, and each comparison adds one to the rank of the larger bar's position.
// With 30, 10, 20 the pairs (1,2) and (1,3) raise the first rank to 3, then (2,3) raises the third
// to 2, giving 3, 1, 2.
TEST(CountingSortDemo, RankRowChangesWhileBothBarsAreUp) {
  Harness h;
  // Declared after the harness so that it is destroyed first: its destructor still clears the
  // harness's console hooks.
  Recorder recorder(h);
  h.console.Type("ab");
  ElementBuffer buffer = BufferOf({30, 10, 20});
  CountingSortDemo(3, buffer);

  struct Moment {
    const char* operation;
    std::vector<int> ranks;
  };
  // The first pause of a lift still shows the old ranks, while the first pause of the drop already
  // shows the new one, so the number must change between the two calls.
  const std::vector<Moment> moments = {
      {"LiftPair(1,2)", {1, 1, 1}},
      {"DropPair(1,2)", {2, 1, 1}},
      {"DropPair(1,3)", {3, 1, 1}},
      {"DropPair(2,3)", {3, 1, 2}},
  };
  for (const Moment& m : moments) {
    const std::vector<uint8_t>& screen = recorder.AtFirstPause(m.operation);
    EXPECT_TRUE(Pixels(screen, kRankRows) == RankRow(m.ranks)) << m.operation;
  }
  SaveSnapshot(recorder.AtFirstPause("DropPair(1,3)"), "Counting_312_mid");
  // The rank row at the first prompt, with the prompt itself.
  ASSERT_EQ(recorder.keyWaitScreens.size(), 2u);
  SaveSnapshot(recorder.keyWaitScreens[0], "Counting_312_first_prompt");
  EXPECT_TRUE(Pixels(recorder.keyWaitScreens[0], kRankRows) == RankRow({3, 1, 2}));
  // Only this rectangle is compared, because the reference picture holds the prompt and nothing
  // else.
  constexpr Region kPrompt{250, 0, 400, 20};
  const std::vector<uint8_t> prompt = PictureOf([] {
    SetColor(kRed);
    OutTextXY(250, 0, "press any key");
  });
  EXPECT_TRUE(Pixels(recorder.keyWaitScreens[0], kPrompt) == Pixels(prompt, kPrompt));
}

TEST(CountingSortDemo, FinalRanksOfEdgeCases) {
  struct Case {
    std::vector<int> values;
    std::vector<int> ranks;
  };
  // For 2, 3, 1 the pair (1,2) raises the second rank to 2, (1,3) the first to 2 and (2,3) the
  // second to 3. A single value has no pair and keeps rank 1.
  const std::vector<Case> cases = {
      {{5, 5}, {2, 1}},  // the earlier of two equal values ranks higher
      {{1, 2, 3}, {1, 2, 3}},
      {{7}, {1}},
      {{2, 3, 1}, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    Harness h;
    Recorder recorder(h);
    h.console.Type("ab");
    ElementBuffer buffer = BufferOf(c.values);
    CountingSortDemo(static_cast<uint8_t>(c.values.size()), buffer);
    ASSERT_FALSE(recorder.keyWaitScreens.empty());
    EXPECT_TRUE(Pixels(recorder.keyWaitScreens[0], kRankRows) == RankRow(c.ranks))
        << "n = " << c.values.size() << ", first value " << c.values[0];
  }
}

TEST(CountingSortDemo, SecondScreenShowsTheSortedBarsAtOnce) {
  Harness h;
  Recorder recorder(h);
  h.console.Type("ab");
  ElementBuffer buffer = BufferOf({30, 10, 20});
  CountingSortDemo(3, buffer);
  // Screen and colour are read before the reference pictures below draw over the one and set the
  // other.
  const std::vector<uint8_t> after = Snapshot();
  EXPECT_EQ(CurrentGraphicsState().colour, 0);

  ASSERT_EQ(recorder.keyWaitTimes.size(), 2u);
  // Equal times mean that no pause separates the two prompts.
  EXPECT_EQ(recorder.keyWaitTimes[0], recorder.keyWaitTimes[1]);
  SaveSnapshot(recorder.keyWaitScreens[1], "Counting_312_second_screen");
  EXPECT_TRUE(recorder.keyWaitScreens[1] == PictureOf([] {
                DrawTitleAndExplanation(CountingScreen());
                SetColor(4);
                OutTextXY(50, 80, "vectorul sortat este...");
                OutTextXY(250, 0, "press any key");
                DrawBarRow(3, BufferOf({10, 20, 30}));
              }));
  // After the second key the prompt is gone and the rest stays.
  EXPECT_TRUE(after == PictureOf([] {
                DrawTitleAndExplanation(CountingScreen());
                SetColor(4);
                OutTextXY(50, 80, "vectorul sortat este...");
                DrawBarRow(3, BufferOf({10, 20, 30}));
              }));
}

TEST(CountingSortDemo, ArrowKeyAtTheFirstPromptEndsBothWaits) {
  Harness h;
  // Without snapshots the recorder still keeps the log and the wait times.
  Recorder recorder(h, false);
  // An extended key is delivered as two reads, so the second prompt finds its input ready and the
  // wait hook runs once.
  h.console.TypeExtended(kScanDown);
  ElementBuffer buffer = BufferOf({30, 10, 20});
  CountingSortDemo(3, buffer);  // would throw KeyScriptEnded at a third read
  EXPECT_EQ(recorder.keyWaitTimes.size(), 1u);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  // The second screen's bars are still drawn although its prompt does not wait.
  EXPECT_EQ(recorder.log.back(), "DrawBarRow(3)");
}

TEST(CountingSortDemo, EachWaitTakesOneKey) {
  Harness h;
  Recorder recorder(h, false);
  h.console.Type("abc");
  ElementBuffer buffer = BufferOf({30, 10, 20});
  CountingSortDemo(3, buffer);
  EXPECT_EQ(recorder.keyWaitTimes.size(), 2u);
  // Of the three keys typed, the two waits take one each and the third stays queued.
  EXPECT_EQ(h.console.KeysLeft(), 1u);
}

}  // namespace
