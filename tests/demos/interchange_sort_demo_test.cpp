/*
 * Runs the interchange sort demonstration and checks four views of it: the ordered log of chart
 * calls, the virtual time it takes, the buffer it leaves, and the screen at its start and end. The
 * small builders at the top compose expected call logs and the expected scene, which the tests
 * compare with what a run produced. The screen checks happen inside console callbacks, so these
 * have to be installed before the run starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demos/demos.h"
#include "platform/delay.h"
#include "tests/demos/demo_run.h"

namespace {

// Each entry is x, y and text; the lines that open a paragraph are indented to x = 25. The table
// serves both as the expected scene and as input to the check that the lines fit the screen.
const std::vector<ExplanationText> kInterchangeLines{
    {25, 320, "Introducem notatia a[i]<>a[j] avand semnificatia: se compara a[i]"},
    {0, 340, "cu a[j]  si  (numai daca a[i]>a[j])  se efectueaza  interschimbarea"},
    {0, 360, "a[i] <-> a[j]."},
    {25, 380, "Metoda are n-1 etape. In prima etapa se efectueaza operatiile:"},
    {0, 400, "a[1]<>a[2]; a[1]<>a[3]; ...; a[1]<>a[n]. Dupa aceasta etapa, cel mai"},
    {0, 420, "mic element este plasat pe primul loc. In etapa k se vor efectua"},
    {0, 440, "operatiile: a[k]<>a[k+1]; a[k]<>a[k+2]; ...; a[k]<>a[n]."},
};

Scene InterchangeTexts() { return DemoTexts(200, 270, "Sortare prin interschimbare", kInterchangeLines); }

// An exchange adds one call between lifting and dropping: Compare(1, 2, true) gives LiftPair(1,2),
// SwapLiftedPair(1,2), DropPair(1,2), while false leaves out the middle one.
std::vector<std::string> Compare(int i, int j, bool exchanged) {
  const std::string pair = std::to_string(i) + "," + std::to_string(j);
  if (exchanged) return {"LiftPair(" + pair + ")", "SwapLiftedPair(" + pair + ")", "DropPair(" + pair + ")"};
  return {"LiftPair(" + pair + ")", "DropPair(" + pair + ")"};
}

std::vector<std::string> Sequence(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every pair (i, j), i < j, in stage order, none exchanged.
std::vector<std::string> AllPairsUnexchanged(int n) {
  // For n = 4 this gives 6 pairs of two calls each, 14 entries with the bars and the prompt. For n
  // = 1 the loops add nothing.
  std::vector<std::vector<std::string>> parts{{"DrawBars(" + std::to_string(n) + ")"}};
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) parts.push_back(Compare(i, j, false));
  parts.push_back({"ShowSortedPrompt()"});
  return Sequence(parts);
}

}  // namespace

TEST(InterchangeSortDemo, ShowsEveryPairOfEachStage) {
  // The flags follow the vector as it changes: 3, 1, 2 becomes 1, 3, 2 after pair (1, 2), so pair
  // (1, 3) compares 1 with 2 and stays, and pair (2, 3) exchanges 3 with 2.
  const struct {
    const char* name;
    std::vector<int> values;
    std::vector<std::string> calls;
  } cases[] = {
      {"3, 1, 2",
       {3, 1, 2},
       Sequence({{"DrawBars(3)"}, Compare(1, 2, true), Compare(1, 3, false), Compare(2, 3, true),
                 {"ShowSortedPrompt()"}})},
      // Position 1 changes twice in its stage: 2, 3, 1 and then 1, 3, 2.
      {"3, 2, 1",
       {3, 2, 1},
       Sequence({{"DrawBars(3)"}, Compare(1, 2, true), Compare(1, 3, true), Compare(2, 3, true),
                 {"ShowSortedPrompt()"}})},
      {"sorted: every pair without exchanges", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, AllPairsUnexchanged(10)},
      {"equal values are never exchanged", {8, 8, 8, 8}, AllPairsUnexchanged(4)},
      {"n = 1 compares nothing", {42}, {"DrawBars(1)", "ShowSortedPrompt()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DemoRun run = RunDemo(InterchangeSortDemo, c.values);
    EXPECT_EQ(run.log, c.calls);
  }
}

TEST(InterchangeSortDemo, PaceInVirtualTime) {
  // Every run has 2800 ms in common and each comparison adds 404. An exchange over distance d adds
  // 2 * (50 * d + 1), so 102 for neighbours and 202 at distance 2. The falling vector exchanges
  // all 45 pairs: 2800 + 45 * 404 + 16,590 = 37,570.
  const struct {
    std::vector<int> values;
    uint64_t ms;
  } cases[] = {
      {{3, 1, 2}, 2800 + 2 * 708},  // 3 comparisons, exchanges (1, 2) and (2, 3): 4,216 ms
      // Exchanges with far positions take longer: 37,570 ms against bubble sort's 25,570.
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 37570},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2800 + 45 * 404},
      {{3, 2, 1}, 2800 + 3 * 404 + 2 * (51 + 101 + 51)},
      {{77}, 2800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    EXPECT_EQ(RunDemo(InterchangeSortDemo, c.values).elapsedMs, c.ms);
  }
}

TEST(InterchangeSortDemo, SortsItsCopyAndLeavesTheWorkingVector) {
  // The fixed seed makes the six generated vectors repeatable from run to run.
  SeedRandom(42);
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
    // The key is queued beforehand because the demonstration ends at a prompt that waits for one.
    h.console.Type(" ");
    InterchangeSortDemo(SortVector.count, copy);
    EXPECT_EQ(SortVector.elements, stored.elements);
    EXPECT_EQ(SortVector.count, stored.count);
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    for (size_t p = 0; p < values.size(); ++p) EXPECT_EQ(copy[int(p) + 1], expected[p]) << p + 1;
    // The aside slot is not exempted here: this method exchanges in place, so each slot behind the
    // vector must keep its value.
    for (int p = int(values.size()) + 1; p <= kElementSlots; ++p) EXPECT_EQ(copy[p], stored.elements[p]) << p;
  }
}

TEST(InterchangeSortDemo, TextsAtTheirPointsThenBarsThenThePrompt) {
  Harness h;
  const std::vector<int> values{99, 5, 60, 1};
  // The flags prove that the callbacks ran; without them, a run that never reached the pause or
  // the prompt would skip the checks inside and still pass.
  bool sawBars = false;
  int pauses = 0;
  h.console.onPause = [&](uint64_t, uint16_t ms) {
    ++pauses;
    // The 2800 ms pause comes before the first comparison, so the bars must still stand in their
    // original order.
    if (ms == 2800) {
      sawBars = true;
      EXPECT_TRUE(ScreenIs(InterchangeTexts().FreshBars(values)));
      ExpectLinesInsideScreen(kInterchangeLines, 14);
      // The title starts at x = 200, so its last pixel column is 200 + width - 1.
      EXPECT_LE(200 + TextWidth("Sortare prin interschimbare") - 1, kScreenWidth - 1);
      SaveScreen("interchange_sort_demo_start");
    }
    // Halfway through the exchange of positions 1 and 2: the 99 and the 5 pass each other.
    if (pauses == 1 + 101 + 26) SaveScreen("interchange_sort_demo_mid_exchange");
  };
  bool sawPrompt = false;
  h.console.onKeyWait = [&] {
    sawPrompt = true;
    Scene end = InterchangeTexts();
    end.Standing(1, 1).Standing(2, 5).Standing(3, 60).Standing(4, 99);
    end.Label(1, 1).Label(2, 5).Label(3, 60).Label(4, 99);
    end.Text(250, 0, "press any key", 4).Text(50, 80, "vectorul sortat este...", 4);
    EXPECT_TRUE(ScreenIs(end));
    SaveScreen("interchange_sort_demo_end");
  };
  RunDemo(InterchangeSortDemo, values, h);
  EXPECT_TRUE(sawBars);
  EXPECT_TRUE(sawPrompt);
}
