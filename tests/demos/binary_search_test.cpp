#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "chart/bar_chart.h"
#include "demos/demos.h"
#include "demos/sort_ascending.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/random.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/harness.h"

namespace {

// The positions probed, in order, as the lifts of the probed bar with the aside slot show them.
std::vector<int> Probes(const std::vector<std::string>& log) {
  std::vector<int> probes;
  for (const std::string& entry : log) {
    int m = 0;
    if (std::sscanf(entry.c_str(), "LiftPair(%d,11)", &m) == 1) probes.push_back(m);
  }
  return probes;
}

// The chart calls of a search that probes `probes` and, when found, stops at the last one.
std::vector<std::string> ExpectedLog(int n, const std::vector<int>& probes, bool found) {
  std::vector<std::string> log{"DrawBars(" + std::to_string(n) + ")"};
  for (size_t i = 0; i < probes.size(); ++i) {
    const std::string pair = "(" + std::to_string(probes[i]) + ",11)";
    log.push_back("LiftPair" + pair);
    if (!(found && i + 1 == probes.size())) log.push_back("DropPair" + pair);
  }
  return log;
}

// True when `text` in `colour` at (x, y) is exactly what is on the screen there: drawing it
// again changes nothing, and drawing it in black does erase something.
bool ShowsText(int x, int y, const std::string& text, uint8_t colour) {
  const uint8_t saved = CurrentGraphicsState().colour;
  const std::vector<uint8_t> before = Snapshot();
  SetColor(colour);
  OutTextXY(x, y, text);
  const bool unchanged = Snapshot() == before;
  SetColor(kBlack);
  OutTextXY(x, y, text);
  const bool erased = Snapshot() != before;
  // Put the text back, so one check does not spoil the next.
  SetColor(colour);
  OutTextXY(x, y, text);
  SetColor(saved);
  return unchanged && erased;
}

void EraseText(int x, int y, const std::string& text) {
  SetColor(kBlack);
  OutTextXY(x, y, text);
}

// Rows y1 to y2 of the whole width hold cyan exactly in `bars` and black everywhere else.
::testing::AssertionResult OnlyBarsInRows(int y1, int y2, const std::vector<Region>& bars) {
  int wrong = 0;
  std::string first;
  for (int y = y1; y <= y2; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inBar = std::any_of(bars.begin(), bars.end(), [&](const Region& r) {
        return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
      });
      const uint8_t expected = inBar ? kCyan : kBlack;
      if (GetPixel(x, y) != expected) {
        if (wrong++ == 0)
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                  std::to_string(GetPixel(x, y)) + ", expected " + std::to_string(expected);
      }
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels wrong, first " << first;
}

// A bar as DrawBars leaves it, and as DropPair leaves it.
Region Drawn(int p, int v) { return {BarLeft(p), kBaselineRow - v, BarRight(p), kBaselineRow}; }
Region Dropped(int p, int v) { return {BarLeft(p), kBaselineRow + 1 - v, BarRight(p), kBaselineRow}; }
// A raised bar of value v over columns x1 to x2, as the slides leave it.
Region Raised(int x1, int x2, int v) { return {x1, 100 - v, x2, 100}; }

const std::vector<std::string> kExplanation = {
    "Fie vectorul A= (a[1], ..., a[n]) si o valoare x. Se cere sa se",
    "determine daca x se afla printre elementele lui A.  Daca  A  are",
    "elementele sortate adica a[1]<=a[2]<= ... <=a[n] atunci comparam",
    "x cu elementul din mijloc, a[i], unde i= [(n+1)/2].  Daca a[i]=x,",
    "cautarea se incheie cu succes. In caz contrar cautam x in secventa",
    "{a[1],a[2], ..., a[i-1]}  daca  x<a[i] sau in  {a[i+1], ..., a[n]}",
    "daca x>a[i].",
};
int ExplanationX(size_t line) { return line == 0 ? 25 : 0; }
int ExplanationY(size_t line) { return 340 + 20 * static_cast<int>(line); }

void EraseTitleAndExplanation() {
  EraseText(240, 290, "Cautare binara");
  for (size_t i = 0; i < kExplanation.size(); ++i)
    EraseText(ExplanationX(i), ExplanationY(i), kExplanation[i]);
}

}  // namespace

TEST(SortAscendingTest, SortsTheFirstNAndLeavesTheRest) {
  struct Case {
    std::vector<int> values;
    uint8_t n;
    std::vector<int> expected;
  } cases[] = {
      {{42}, 1, {42}},
      {{9, 3, 7}, 3, {3, 7, 9}},
      {{5, 5, 5}, 3, {5, 5, 5}},
      {{99, 98, 97, 96, 95, 94, 93, 92, 91, 90}, 10, {90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
      {{2, 1, 2, 1, 3, 1, 3, 99, 1, 50}, 10, {1, 1, 1, 1, 2, 2, 3, 3, 50, 99}},
      // Only the first n are sorted.
      {{8, 6, 4, 2, 1}, 3, {4, 6, 8, 2, 1}},
  };
  for (const Case& c : cases) {
    ElementBuffer buffer = BufferOf(c.values);
    buffer[11] = 77;
    buffer[20] = 13;
    ElementBuffer expected = BufferOf(c.expected);
    expected[11] = 77;
    expected[20] = 13;
    SortAscending(buffer, c.n);
    EXPECT_EQ(buffer, expected) << "n = " << int(c.n) << ", first value " << c.values[0];
  }
}

struct SearchCase {
  const char* name;
  std::vector<int> values;
  uint8_t x;
  std::vector<int> probes;
  bool found;
  uint64_t pausedMs;
  std::string message;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class BinarySearchDemoCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(BinarySearchDemoCases, ProbesTimeAndMessage) {
  const SearchCase& c = GetParam();
  Harness h;
  std::vector<std::string> log;
  RecordChart recording(log);
  const uint8_t n = static_cast<uint8_t>(c.values.size());
  ElementBuffer buffer = BufferOf(c.values);
  buffer[11] = 33;  // whatever the aside slot held before
  const ElementBuffer callers = buffer;
  h.console.Type("ab");

  BinarySearchDemo(n, buffer, c.x);

  EXPECT_EQ(log, ExpectedLog(n, c.probes, c.found));
  EXPECT_EQ(Probes(log), c.probes);
  EXPECT_EQ(h.console.elapsedMs, c.pausedMs);
  EXPECT_EQ(buffer, callers) << "the caller's buffer must not change";
  EXPECT_EQ(h.console.KeysLeft(), 1u) << "exactly one key is read";

  EXPECT_TRUE(ShowsText(50, 250, c.message, kMagenta));
  EXPECT_TRUE(ShowsText(250, 0, "press any key", kRed));
  EraseText(50, 250, c.message);
  EraseText(250, 0, "press any key");
  EXPECT_EQ(CountPixels(0, 0, kScreenWidth - 1, kScreenHeight - 1, kMagenta), 0) << "more than the message";
  EXPECT_EQ(CountPixels(0, 0, kScreenWidth - 1, kScreenHeight - 1, kRed), 0) << "more than the prompt";
}

INSTANTIATE_TEST_SUITE_P(
    , BinarySearchDemoCases,
    ::testing::Values(
        // 2800 of DrawBars; a probe at m that finds x takes 101 lift steps and 25(11 - m) - 19 slide
        // steps; one that misses adds 25(11 - m) - 9 slide-back steps and 101 drop steps.
        SearchCase{"FoundAtFirstProbe", {9, 3, 7}, 7, {2}, true, 3414, "valoare gasita pe pozitia 2"},
        SearchCase{"SmallerThanAll", {9, 3, 7}, 1, {2, 1}, false, 5396, "valoarea 1 nu a fost gasita"},
        SearchCase{"LargerThanAllOfTen",
                   {12, 5, 40, 33, 7, 81, 64, 29, 50, 18},
                   90,
                   {5, 8, 9, 10},
                   false,
                   5392,
                   "valoarea 90 nu a fost gasita"},
        SearchCase{"EqualValues", {5, 5, 5}, 5, {2}, true, 3414, "valoare gasita pe pozitia 2"},
        SearchCase{"TenFallingValues",
                   {99, 98, 97, 96, 95, 94, 93, 92, 91, 90},
                   95,
                   {5, 8, 6},
                   true,
                   4810,
                   "valoare gasita pe pozitia 6"},
        SearchCase{"SingleElementMissed", {50}, 60, {1}, false, 4148, "valoarea 60 nu a fost gasita"},
        SearchCase{"SingleElementFound", {50}, 50, {1}, true, 3464, "valoare gasita pe pozitia 1"}),
    [](const ::testing::TestParamInfo<SearchCase>& test) { return std::string(test.param.name); });

// Every probe path depends only on how x compares with the elements, so small values cover them
// all and keep the animations short.
TEST(BinarySearchDemoTest, ProbesStayWithinTheBoundAndFindExactlyThePresentValues) {
  const int maxProbes[11] = {0, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4};
  Harness h;
  SeedRandom(8);
  for (int n = 1; n <= 10; ++n) {
    for (int vector = 0; vector < 8; ++vector) {
      std::vector<int> values;
      for (int i = 0; i < n; ++i) values.push_back(1 + Random(12));
      std::vector<int> sorted = values;
      std::sort(sorted.begin(), sorted.end());
      for (int x = 1; x <= 13; ++x) {
        ClearDevice();
        SetColor(kBrown);
        std::vector<std::string> log;
        RecordChart recording(log);
        ElementBuffer buffer = BufferOf(values);
        h.console.Type("k");
        BinarySearchDemo(static_cast<uint8_t>(n), buffer, static_cast<uint8_t>(x));

        const std::vector<int> probes = Probes(log);
        const bool present = std::find(values.begin(), values.end(), x) != values.end();
        const bool stoppedRaised = !log.empty() && log.back().starts_with("LiftPair");
        SCOPED_TRACE("n = " + std::to_string(n) + ", vector " + std::to_string(vector) +
                     ", x = " + std::to_string(x));
        ASSERT_FALSE(probes.empty());
        EXPECT_LE(static_cast<int>(probes.size()), maxProbes[n]);
        EXPECT_EQ(stoppedRaised, present);
        if (present) {
          EXPECT_EQ(sorted[static_cast<size_t>(probes.back() - 1)], x);
          EXPECT_TRUE(
              ShowsText(50, 250, "valoare gasita pe pozitia " + std::to_string(probes.back()), kMagenta));
        } else {
          EXPECT_TRUE(ShowsText(50, 250, "valoarea " + std::to_string(x) + " nu a fost gasita", kMagenta));
        }
      }
    }
  }
}

TEST(BinarySearchDemoTest, TitleAndExplanationBeforeTheBars) {
  Harness h;
  ElementBuffer buffer = BufferOf({9, 3, 7});
  bool checked = false;
  h.console.onPause = [&](uint64_t atMs, uint16_t ms) {
    if (atMs != 0) return;
    EXPECT_EQ(ms, 2800) << "DrawBars's pause comes first";
    EXPECT_TRUE(ShowsText(240, 290, "Cautare binara", kBrown));
    for (size_t i = 0; i < kExplanation.size(); ++i)
      EXPECT_TRUE(ShowsText(ExplanationX(i), ExplanationY(i), kExplanation[i], kYellow)) << kExplanation[i];
    // Nothing else below the bars but their labels and the label of x.
    const uint8_t colour = CurrentGraphicsState().colour;
    EraseTitleAndExplanation();
    EXPECT_TRUE(ShowsText(BarLeft(1), kLabelRow, "3", kGreen));
    EXPECT_TRUE(ShowsText(BarLeft(2), kLabelRow, "7", kGreen));
    EXPECT_TRUE(ShowsText(BarLeft(3), kLabelRow, "9", kGreen));
    EXPECT_TRUE(ShowsText(BarLeft(11), kLabelRow, "1", kWhite));
    EraseText(BarLeft(1), kLabelRow, "3");
    EraseText(BarLeft(2), kLabelRow, "7");
    EraseText(BarLeft(3), kLabelRow, "9");
    EraseText(BarLeft(11), kLabelRow, "1");
    EXPECT_TRUE(AllPixels(0, 201, kScreenWidth - 1, kScreenHeight - 1, kBlack));
    EXPECT_TRUE(OnlyBarsInRows(0, 200, {Drawn(1, 3), Drawn(2, 7), Drawn(3, 9), Drawn(11, 1)}));
    SetColor(colour);
    checked = true;
  };
  h.console.Type("k");
  BinarySearchDemo(3, buffer, 1);
  EXPECT_TRUE(checked);
}

TEST(BinarySearchDemoTest, LargestValueStandsInTheAsideSlot) {
  Harness h;
  ElementBuffer buffer = BufferOf({10, 20, 30});
  bool checked = false;
  h.console.onPause = [&](uint64_t atMs, uint16_t) {
    if (atMs != 0) return;
    EXPECT_TRUE(AllPixels(580, 101, 590, 200, kCyan));
    EXPECT_TRUE(AllPixels(580, 0, 590, 100, kBlack));
    EXPECT_TRUE(AllPixels(579, 0, 579, 200, kBlack));
    EXPECT_TRUE(AllPixels(591, 0, 591, 200, kBlack));
    EXPECT_TRUE(ShowsText(580, 215, "99", kWhite));
    checked = true;
  };
  h.console.Type("k");
  BinarySearchDemo(3, buffer, 99);
  EXPECT_TRUE(checked);
}

// The moments are virtual times: the first pause of the slide back begins when the slide
// together has ended, and the first lift pause of the next probe when the drop has ended.
TEST(BinarySearchDemoTest, BarsFaceEachOtherThenGoHomeWhole) {
  Harness h;
  ElementBuffer buffer = BufferOf({9, 3, 7});
  int checks = 0;
  h.console.onPause = [&](uint64_t atMs, uint16_t) {
    if (atMs == 3414) {
      // Probe at 2: the bar of 7 in 336 to 345 and the bar of x in 375 to 384, 29 free columns
      // between; both places left black.
      EXPECT_TRUE(
          OnlyBarsInRows(0, 200, {Drawn(1, 3), Raised(336, 345, 7), Drawn(3, 9), Raised(375, 384, 1)}));
      SaveScreen("binary_search_facing");
      ++checks;
    } else if (atMs == 3414 + 432 + 202) {
      // Slid back and dropped: each place whole, nothing left between.
      EXPECT_TRUE(OnlyBarsInRows(0, 200, {Drawn(1, 3), Dropped(2, 7), Drawn(3, 9), Dropped(11, 1)}));
      ++checks;
    } else if (atMs == 3414 + 200) {
      SaveScreen("binary_search_sliding_back");
    }
  };
  h.console.Type("k");
  BinarySearchDemo(3, buffer, 1);
  EXPECT_EQ(checks, 2);
  SaveScreen("binary_search_not_found");
  // Probe at 1 came back too: the end leaves every bar standing and only the texts besides.
  EraseTitleAndExplanation();
  EraseText(50, 250, "valoarea 1 nu a fost gasita");
  EraseText(250, 0, "press any key");
  EXPECT_TRUE(OnlyBarsInRows(0, 200, {Dropped(1, 3), Dropped(2, 7), Drawn(3, 9), Dropped(11, 1)}));
}

TEST(BinarySearchDemoTest, LastProbeOfTenFacesNextToTheSlot) {
  Harness h;
  ElementBuffer buffer = BufferOf({12, 5, 40, 33, 7, 81, 64, 29, 50, 18});
  bool checked = false;
  // Probes 5, 8 and 9 missed (948 + 648 + 548 ms); probe 10 lifted (202) and slid 6 steps.
  h.console.onPause = [&](uint64_t atMs, uint16_t) {
    if (atMs != 2800 + 948 + 648 + 548 + 202 + 12) return;
    // Rows 0 to 100 hold nothing but the raised bars: standing bars start at row 101 at most.
    // Six steps drew only six new columns of each bar down to row 100; the four columns still
    // left from the lift end at row 99.
    EXPECT_TRUE(OnlyBarsInRows(
        0, 100, {{536, 19, 539, 99}, {540, 19, 545, 100}, {575, 10, 580, 100}, {581, 10, 584, 99}}));
    SaveScreen("binary_search_ten_facing");
    checked = true;
  };
  h.console.Type("k");
  BinarySearchDemo(10, buffer, 90);
  EXPECT_TRUE(checked);
}

TEST(BinarySearchDemoTest, FoundLeavesBothBarsRaisedWhereTheyMet) {
  Harness h;
  ElementBuffer buffer = BufferOf({9, 3, 7});
  h.console.Type("k");
  BinarySearchDemo(3, buffer, 7);
  SaveScreen("binary_search_found");
  EraseTitleAndExplanation();
  EraseText(50, 250, "valoare gasita pe pozitia 2");
  EraseText(250, 0, "press any key");
  EraseText(BarLeft(1), kLabelRow, "3");
  EraseText(BarLeft(2), kLabelRow, "7");
  EraseText(BarLeft(3), kLabelRow, "9");
  EraseText(BarLeft(11), kLabelRow, "7");
  EXPECT_TRUE(OnlyBarsInRows(0, kScreenHeight - 1,
                             {Drawn(1, 3), Raised(336, 345, 7), Drawn(3, 9), Raised(375, 384, 7)}));
}

TEST(BinarySearchDemoTest, WaitsForAKeyAtTheEnd) {
  Harness h;
  ElementBuffer buffer = BufferOf({9, 3, 7});
  EXPECT_THROW(BinarySearchDemo(3, buffer, 7), KeyScriptEnded);
}
