#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demos/demos.h"
#include "platform/delay.h"
#include "tests/demos/demo_run.h"

namespace {

const std::vector<ExplanationText> kBubbleLines{
    {25, 280, "Introducem notatia a[i]<>a[j] avand semnificatia: se compara a[i]"},
    {0, 300, "cu a[j]  si  (numai daca a[i]>a[j])  se efectueaza  interschimbarea"},
    {0, 320, "a[i] <-> a[j]."},
    {25, 340, "Metoda are n-1 etape. In prima etapa se efectueaza operatiile:"},
    {0, 360, "a[1]<>a[2]; a[2]<>a[3]; ...; a[n-1]<>a[n]. Dupa aceasta etapa, cel mai"},
    {0, 380, "mare element este plasat pe ultimul loc. In etapa k se vor efectua"},
    {0, 400, "operatiile: a[1]<>a[2]; a[2]<>a[3]; ...; a[n-k]<>a[n-k+1].Se va utiliza"},
    {0, 420, "o variabila booleana pentru a testa daca la o etapa a avut sau nu"},
    {0, 440, "loc o interschimbare. Daca nu a avut loc inseamna ca elementele"},
    {0, 460, "vectorului sunt sortate."},
};

Scene BubbleTexts() { return DemoTexts(200, 240, "Sortare prin metoda bulelor", kBubbleLines); }

std::vector<std::string> Compare(int i, bool exchanged) {
  const std::string pair = std::to_string(i) + "," + std::to_string(i + 1);
  if (exchanged) return {"LiftPair(" + pair + ")", "SwapLiftedPair(" + pair + ")", "DropPair(" + pair + ")"};
  return {"LiftPair(" + pair + ")", "DropPair(" + pair + ")"};
}

std::vector<std::string> Sequence(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

TEST(BubbleSortDemo, ShowsTheOperationsOfEachPass) {
  const struct {
    const char* name;
    std::vector<int> values;
    std::vector<std::string> calls;
  } cases[] = {
      {"3, 1, 2",
       {3, 1, 2},
       Sequence({{"DrawBars(3)"}, Compare(1, true), Compare(2, true), Compare(1, false), {"ShowSortedPrompt()"}})},
      {"sorted: one pass without exchanges",
       {4, 8, 15, 16},
       Sequence({{"DrawBars(4)"}, Compare(1, false), Compare(2, false), Compare(3, false), {"ShowSortedPrompt()"}})},
      {"equal values are never exchanged",
       {5, 5, 5},
       Sequence({{"DrawBars(3)"}, Compare(1, false), Compare(2, false), {"ShowSortedPrompt()"}})},
      {"n = 1 compares nothing", {42}, {"DrawBars(1)", "ShowSortedPrompt()"}},
      // The last exchange of the first pass is (1, 2), so the second pass covers one
      // position and compares nothing.
      {"last exchange at the first pair",
       {2, 1, 3, 4},
       Sequence({{"DrawBars(4)"}, Compare(1, true), Compare(2, false), Compare(3, false), {"ShowSortedPrompt()"}})},
      // A pass stops at the previous pass's last exchange (here 3), not one short of it.
      {"pass ends at the last exchange",
       {2, 3, 5, 1, 9, 10},
       Sequence({{"DrawBars(6)"}, Compare(1, false), Compare(2, false), Compare(3, true), Compare(4, false),
                 Compare(5, false), Compare(1, false), Compare(2, true), Compare(1, true),
                 {"ShowSortedPrompt()"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DemoRun run = RunDemo(BubbleSortDemo, c.values);
    EXPECT_EQ(run.log, c.calls);
  }
}

TEST(BubbleSortDemo, TenFallingValuesTakeFortyFiveExchanges) {
  const DemoRun run = RunDemo(BubbleSortDemo, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_EQ(std::count_if(run.log.begin(), run.log.end(), [](auto& s) { return s.rfind("LiftPair", 0) == 0; }), 45);
  EXPECT_EQ(std::count_if(run.log.begin(), run.log.end(), [](auto& s) { return s.rfind("Swap", 0) == 0; }), 45);
  // Passes of 9, 8, ..., 1 comparisons, each pair exchanged; the pass after the last one
  // covers a single position and compares nothing.
  std::vector<std::vector<std::string>> parts{{"DrawBars(10)"}};
  for (int m = 10; m >= 2; --m)
    for (int i = 1; i < m; ++i) parts.push_back(Compare(i, true));
  parts.push_back({"ShowSortedPrompt()"});
  EXPECT_EQ(run.log, Sequence(parts));
}

TEST(BubbleSortDemo, PaceInVirtualTime) {
  const struct {
    std::vector<int> values;
    uint64_t ms;
  } cases[] = {
      {{3, 1, 2}, 2800 + 2 * 708},                    // 3 comparisons and 2 exchanges: 4,216 ms
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 25570},       // 45 comparisons, 45 exchanges
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2800 + 9 * 404},
      {{77}, 2800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values.size());
    EXPECT_EQ(RunDemo(BubbleSortDemo, c.values).elapsedMs, c.ms);
  }
}

TEST(BubbleSortDemo, SortsItsCopyAndLeavesTheWorkingVector) {
  SeedRandom(4);
  std::vector<std::vector<int>> inputs{{3, 1, 2}, {99, 1}, {1, 1, 2, 1}, {7}, {50, 40, 30, 20, 10, 99, 98, 97, 1, 1}};
  for (int i = 0; i < 6; ++i) {
    std::vector<int> v(size_t(1 + Random(10)));
    for (int& x : v) x = 1 + Random(99);
    inputs.push_back(v);
  }
  for (const auto& values : inputs) {
    SCOPED_TRACE(::testing::PrintToString(values));
    Harness h;
    LoadWorkingVector(values);
    const WorkingVector stored = SortVector;
    ElementBuffer copy = SortVector.elements;
    h.console.Type(" ");
    BubbleSortDemo(SortVector.count, copy);
    EXPECT_EQ(SortVector.elements, stored.elements);
    EXPECT_EQ(SortVector.count, stored.count);
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    for (size_t p = 0; p < values.size(); ++p) EXPECT_EQ(copy[int(p) + 1], expected[p]) << p + 1;
    for (int p = int(values.size()) + 1; p <= kElementSlots; ++p) EXPECT_EQ(copy[p], stored.elements[p]) << p;
  }
}

TEST(BubbleSortDemo, TextsAtTheirPointsThenBarsThenThePrompt) {
  Harness h;
  bool sawBars = false;
  int pauses = 0;
  h.console.onPause = [&](uint64_t, uint16_t ms) {
    ++pauses;
    if (ms == 2800) {
      // Texts and bars are all drawn before the bars' pause.
      sawBars = true;
      EXPECT_TRUE(ScreenIs(BubbleTexts().FreshBars({30, 10, 20})));
      ExpectLinesInsideScreen(kBubbleLines, 14);
      EXPECT_LE(200 + TextWidth("Sortare prin metoda bulelor") - 1, kScreenWidth - 1);
      SaveScreen("bubble_sort_demo_start");
    }
    if (pauses == 1 + 101 + 25) SaveScreen("bubble_sort_demo_mid_exchange");
  };
  bool sawPrompt = false;
  h.console.onKeyWait = [&] {
    sawPrompt = true;
    Scene end = BubbleTexts();
    end.Standing(1, 10).Standing(2, 20).Standing(3, 30).Label(1, 10).Label(2, 20).Label(3, 30);
    end.Text(250, 0, "press any key", 4).Text(50, 80, "vectorul sortat este...", 4);
    EXPECT_TRUE(ScreenIs(end));
    SaveScreen("bubble_sort_demo_end");
  };
  const DemoRun run = RunDemo(BubbleSortDemo, {30, 10, 20}, h);
  EXPECT_TRUE(sawBars);
  EXPECT_TRUE(sawPrompt);
}

TEST(BubbleSortDemo, SingleBarKeepsItsFreshHeight) {
  Harness h;
  h.console.onKeyWait = [&] {
    Scene end = BubbleTexts();
    end.FreshBars({1});
    end.Text(250, 0, "press any key", 4).Text(50, 80, "vectorul sortat este...", 4);
    EXPECT_TRUE(ScreenIs(end));
  };
  RunDemo(BubbleSortDemo, {1}, h);
}
