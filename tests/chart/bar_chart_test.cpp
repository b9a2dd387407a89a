/*
 * Checks the bar chart's drawing and animation by comparing the framebuffer with an expected
 * picture built separately as a Scene. A test starts a fresh Harness, fills an ElementBuffer
 * through Buffer or Row, runs chart operations, then checks pixels, pause counts, simulated time
 * and the current colour. PauseWatch hooks into the console's pauses to look at the screen while
 * an operation is still running. Exchanging a pair has a fixed order: lift, swap, exchange of the
 * values in the buffer, drop; each step starts from the picture the one before it left.
 * RecordChart logs the calls, so some tests also compare the operations reported.
 */
#include "chart/bar_chart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/bgi/colours.h"
#include "platform/runtime/keyboard.h"
#include "tests/chart/screen_scene.h"
#include "tests/harness/chart_recording.h"
#include "tests/harness/harness.h"
#include "vector/element_buffer.h"

namespace {

// Shifts from the vector's index 0 to the chart's position 1: {5, 6} fills positions 1 and 2.
// Values are cut to a byte.
ElementBuffer Buffer(const std::vector<int>& values) {
  ElementBuffer b;
  for (size_t i = 0; i < values.size(); ++i) b[static_cast<int>(i) + 1] = static_cast<uint8_t>(values[i]);
  return b;
}

// Ten bars of distinct heights, with `changes` put in at the given positions.
std::vector<int> Row(std::vector<std::pair<int, int>> changes) {
  // Positions in `changes` count from 1 and must lie in 1 to 10, as they index the vector
  // unchecked. A later change to the same position wins.
  std::vector<int> v{11, 22, 33, 44, 55, 66, 77, 88, 17, 28};
  for (auto [p, value] : changes) v[static_cast<size_t>(p - 1)] = value;
  return v;
}

// The picture of `values` as DrawBars leaves it, except at the positions in `skip`.
Scene FreshBarsExcept(const std::vector<int>& values, std::vector<int> skip) {
  Scene s;
  for (size_t i = 0; i < values.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    bool skipped = false;
    for (int q : skip) skipped |= q == p;
    // DrawBars makes a bar one row taller than its value, hence the + 1; a bar that has been
    // dropped or moved stands with exactly its value's rows, so tests add those themselves.
    if (!skipped) s.Standing(p, values[i] + 1);
  }
  // Skipped positions get their labels too, since lifting or moving a bar leaves the label beneath
  // it as it was.
  for (size_t i = 0; i < values.size(); ++i) s.Label(static_cast<int>(i) + 1, values[i]);
  return s;
}

// Records every pause of an operation and checks at some of them that nothing outside
// the allowed rectangles has changed since the operation began.
struct PauseWatch {
  // `pauses` keeps each length in order, `before` is the screen at Attach, and `allowed` holds
  // rectangles whose edges are inclusive. `strayAt` is the number, from 1, of the first checked
  // pause that showed a change outside them, or -1.
  std::vector<uint16_t> pauses;
  std::vector<uint8_t> before;
  std::vector<SceneRect> allowed;
  int strayAt = -1;

  // Call this right before the operation, because the snapshot is what later changes are measured
  // against. The callback keeps a pointer to this watch, so the watch must stay in place while the
  // console may still pause; attaching another watch replaces the callback.
  void Attach(Harness& h) {
    before = Snapshot();
    h.console.onPause = [this](uint64_t, uint16_t ms) {
      pauses.push_back(ms);
      // A full-screen comparison is costly, so only pauses 1, 8, 15 and so on are checked: 15 of
      // the 101 in a lift. After the first stray change the comparing stops and its number is
      // kept.
      if (pauses.size() % 7 == 1 && strayAt < 0 && ChangedOutside()) strayAt = int(pauses.size());
    };
  }
  // Compares with the snapshot alone, so a pixel changed and then restored does not count.
  bool ChangedOutside() const {
    const uint8_t* now = FramebufferPixels();
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const size_t i = static_cast<size_t>(y * kScreenWidth + x);
        if (now[i] == before[i]) continue;
        bool inside = false;
        for (const SceneRect& r : allowed) inside |= x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
        if (!inside) return true;
      }
    return false;
  }
  // True also when there were no pauses, so the tests check the number of pauses beside it.
  bool AllTwoMs() const {
    for (uint16_t ms : pauses)
      if (ms != 2) return false;
    return true;
  }
};

// The full width of one bar from the top of the screen to the baseline; a change below
// kBaselineRow counts as stray.
SceneRect Columns(int position) { return {BarLeft(position), 0, BarRight(position), kBaselineRow}; }

}  // namespace

TEST(BarChart, DrawBarsStandsEachBarOneRowTallerThanItsValue) {
  Harness h;
  std::vector<std::string> log;
  RecordChart record(log);
  const std::vector<int> values{1, 7, 42, 99, 50};
  DrawBars(5, Buffer(values));
  record.Stop();

  EXPECT_TRUE(ScreenIs(Scene().FreshBars(values)));
  EXPECT_EQ(RowsOf(80, kCyan), "199-200");  // a bar of 1 is two rows high
  EXPECT_EQ(RowsOf(BarRight(4), kCyan), "101-200");
  // Labels are the digits alone at the bar's left column, one digit or two.
  EXPECT_GT(CountPixels(130, kLabelRow, 139, kLabelRow + 15, kGreen), 0);
  // The gap before the second label must hold no green, which shows that the single digit 7 is not
  // padded on the left.
  EXPECT_EQ(CountPixels(110, kLabelRow - 5, 129, kLabelRow + 20, kGreen), 0);
  EXPECT_EQ(h.console.elapsedMs, 2800u);
  EXPECT_EQ(h.console.pauseCount, 1u);
  EXPECT_EQ(CurrentGraphicsState().colour, kCyan);
  EXPECT_EQ(log, std::vector<std::string>{"DrawBars(5)"});
  SaveScreen("bar_chart_draw_bars");
}

// The pause does not depend on the number of bars, while the colour is set only when there is
// something to draw.
TEST(BarChart, DrawBarsOfNoBarsStillPauses) {
  Harness h;
  DrawBars(0, Buffer({5, 6}));
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_EQ(h.console.elapsedMs, 2800u);
  EXPECT_EQ(h.console.pauseCount, 1u);
  EXPECT_EQ(CurrentGraphicsState().colour, 6);  // left as the menu left it
}

TEST(BarChart, DrawBarRowDrawsTheSameBarsWithoutPausing) {
  Harness h;
  std::vector<std::string> log;
  RecordChart record(log);
  DrawBarRow(3, Buffer({9, 99, 1}));
  record.Stop();
  EXPECT_TRUE(ScreenIs(Scene().FreshBars({9, 99, 1})));
  EXPECT_EQ(h.console.pauseCount, 0u);
  EXPECT_EQ(log, std::vector<std::string>{"DrawBarRow(3)"});
}

// `a` is the value at `p` and `b` the value at `q`. `p` must be less than `q`: the swap's allowed
// rectangle and its expected pause count are both built from left to right.
struct PairCase {
  int p, q, a, b;
};

class PairAnimation : public ::testing::TestWithParam<PairCase> {};

// Lift, exchange and drop of one pair, checked against the whole screen after each
// operation: the shapes, the labels, the untouched neighbours, the steps and the colour.
TEST_P(PairAnimation, LiftSwapDropLeaveTheShapesOfTheTable) {
  const auto [p, q, a, b] = GetParam();
  Harness h;
  const std::vector<int> values = Row({{p, a}, {q, b}});
  ElementBuffer elements = Buffer(values);
  DrawBars(10, elements);
  std::vector<std::string> log;
  RecordChart record(log);

  PauseWatch lift;
  lift.allowed = {Columns(p), Columns(q)};
  lift.Attach(h);
  LiftPair(uint8_t(p), uint8_t(q), elements);
  EXPECT_EQ(lift.pauses.size(), 101u);
  EXPECT_TRUE(lift.AllTwoMs());
  EXPECT_EQ(lift.strayAt, -1);
  EXPECT_FALSE(lift.ChangedOutside());
  EXPECT_EQ(CurrentGraphicsState().colour, kCyan);
  Scene lifted = FreshBarsExcept(values, {p, q});
  // A lifted bar has exactly its value's rows: a value of 30 stood on rows 170 to 200 and now
  // fills rows 70 to 99.
  lifted.Rect(BarLeft(p), 100 - a, BarRight(p), 99).Rect(BarLeft(q), 100 - b, BarRight(q), 99);
  EXPECT_TRUE(ScreenIs(lifted)) << "after LiftPair";

  PauseWatch swap;
  // Only the lane above the standing bars may change while the bars cross. The labels, which lie
  // outside it, are exchanged by the time the swap returns, so there is no final ChangedOutside
  // check here; the whole-screen comparison covers them.
  swap.allowed = {{BarLeft(p), 1, BarRight(q), 100}};
  swap.Attach(h);
  SwapLiftedPair(uint8_t(p), uint8_t(q), elements);
  // Neighbouring bars are 50 columns apart and the crossing takes one step more than the distance:
  // positions 3 and 7 need 50 * 4 + 1 = 201 pauses.
  EXPECT_EQ(swap.pauses.size(), size_t(50 * (q - p) + 1));
  EXPECT_TRUE(swap.AllTwoMs());
  EXPECT_EQ(swap.strayAt, -1);
  EXPECT_EQ(CurrentGraphicsState().colour, kGreen);
  // The bar that moved left lacks its right column, the one that moved right its left.
  Scene swapped;
  for (int r = 1; r <= 10; ++r)
    if (r != p && r != q) swapped.Standing(r, values[size_t(r - 1)] + 1);
  // Crossing bars are one row taller than lifted ones, reaching row 100: a value of 30 now fills
  // rows 70 to 100.
  swapped.Rect(BarLeft(p), 100 - b, BarLeft(p) + 9, 100).Rect(BarLeft(q) + 1, 100 - a, BarRight(q), 100);
  for (int r = 1; r <= 10; ++r) swapped.Label(r, r == p ? b : r == q ? a : values[size_t(r - 1)]);
  EXPECT_TRUE(ScreenIs(swapped)) << "after SwapLiftedPair";

  // The chart operations do not change the buffer. Lift and swap read the values in their old
  // places, but the drop takes each height from the position where the bar lands, so the exchange
  // has to happen between them.
  std::swap(elements[p], elements[q]);
  PauseWatch drop;
  drop.allowed = {Columns(p), Columns(q)};
  drop.Attach(h);
  DropPair(uint8_t(p), uint8_t(q), elements);
  EXPECT_EQ(drop.pauses.size(), 101u);
  EXPECT_TRUE(drop.AllTwoMs());
  EXPECT_EQ(drop.strayAt, -1);
  EXPECT_FALSE(drop.ChangedOutside());
  EXPECT_EQ(CurrentGraphicsState().colour, kCyan);
  // The drop repaints all 11 columns, filling the column the exchange left out.
  Scene dropped;
  for (int r = 1; r <= 10; ++r)
    if (r != p && r != q) dropped.Standing(r, values[size_t(r - 1)] + 1);
  dropped.Standing(p, b).Standing(q, a);
  for (int r = 1; r <= 10; ++r) dropped.Label(r, r == p ? b : r == q ? a : values[size_t(r - 1)]);
  EXPECT_TRUE(ScreenIs(dropped)) << "after DropPair";

  record.Stop();
  const std::string pq = std::to_string(p) + "," + std::to_string(q);
  EXPECT_EQ(log, (std::vector<std::string>{"LiftPair(" + pq + ")", "SwapLiftedPair(" + pq + ")",
                                           "DropPair(" + pq + ")"}));
}

INSTANTIATE_TEST_SUITE_P(BarChart, PairAnimation,
                         ::testing::Values(PairCase{1, 2, 30, 70}, PairCase{3, 7, 99, 1},
                                           PairCase{1, 10, 1, 99}, PairCase{5, 6, 50, 50},
                                           PairCase{9, 10, 99, 98}, PairCase{2, 4, 1, 1}));

TEST(BarChart, LiftAndDropWithoutExchangeLeavesBarsOneRowShorter) {
  Harness h;
  const std::vector<int> values{1, 64, 20};
  ElementBuffer elements = Buffer(values);
  DrawBars(3, elements);
  LiftPair(1, 2, elements);
  DropPair(1, 2, elements);
  EXPECT_EQ(RowsOf(80, kCyan), "200-200");  // a bar of 1: two rows, then one
  EXPECT_TRUE(
      ScreenIs(Scene().Standing(1, 1).Standing(2, 64).Standing(3, 21).Label(1, 1).Label(2, 64).Label(3, 20)));
  // The 2800 ms of DrawBars, then 101 pauses of 2 ms for the lift and as many for the drop: 3204
  // ms.
  EXPECT_EQ(h.console.elapsedMs, 2800u + 202u * 2u);
}

TEST(BarChart, SwapLiftedPairOfNinetyNineAndOneAtThreeAndSeven) {
  Harness h;
  ElementBuffer elements = Buffer(Row({{3, 99}, {7, 1}}));
  DrawBars(10, elements);
  LiftPair(3, 7, elements);
  SwapLiftedPair(3, 7, elements);
  for (int x = 180; x <= 189; ++x) EXPECT_EQ(RowsOf(x, kCyan, 0, 120), "99-100") << x;
  EXPECT_EQ(RowsOf(190, kCyan, 0, 120), "");
  for (int x = 381; x <= 390; ++x) EXPECT_EQ(RowsOf(x, kCyan, 0, 120), "1-100") << x;
  EXPECT_EQ(RowsOf(380, kCyan, 0, 120), "");
  SaveScreen("bar_chart_swap_99_and_1");
  // The same picture from literal places: the other bars fresh, labels "1" and "99".
  Scene expected;
  const std::vector<int> values = Row({{3, 99}, {7, 1}});
  for (int p : {1, 2, 4, 5, 6, 8, 9, 10}) expected.Standing(p, values[size_t(p - 1)] + 1);
  expected.Rect(180, 99, 189, 100).Rect(381, 1, 390, 100);
  for (int p : {1, 2, 4, 5, 6, 8, 9, 10}) expected.Label(p, values[size_t(p - 1)]);
  // The label 99 starts at column 380, the position's left edge, although the bar above it starts
  // at 381.
  expected.Text(180, 215, "1", kGreen).Text(380, 215, "99", kGreen);
  EXPECT_TRUE(ScreenIs(expected));
}

struct MoveCase {
  int from, to, v, old;  // elements[from] and the value at `to` before the move
};

class MoveAnimation : public ::testing::TestWithParam<MoveCase> {};

// A copy of `from` lands at `to`; both stand with v rows, and no label changes.
TEST_P(MoveAnimation, LeavesACopyStandingAtBothPlaces) {
  const auto [from, to, v, old] = GetParam();
  Harness h;
  std::vector<int> values = Row({});
  // Position 11, the aside slot, lies past the ten values and must not be written here. When
  // `from` equals `to`, `old` is written last, so such a case needs `v` and `old` equal.
  if (from <= 10) values[size_t(from - 1)] = v;
  if (to <= 10) values[size_t(to - 1)] = old;
  ElementBuffer elements = Buffer(values);
  DrawBarRow(10, elements);
  if (from == kAsideSlot) {
    // A value set aside stands as a moved bar does, with its value's rows.
    elements[kAsideSlot] = uint8_t(v);
    SetColor(kCyan);
    // DrawBarRow drew ten bars only, so the one set aside is drawn by hand: a value of 40 fills
    // rows 161 to 200.
    for (int y = 201 - v; y <= 200; ++y) Line(BarLeft(11), y, BarRight(11), y);
  }
  std::vector<std::string> log;
  RecordChart record(log);

  PauseWatch move;
  const int left = std::min(from, to), right = std::max(from, to);
  // Both bars' columns may change over their full height, and the lane between them may too. A
  // move can go either way, hence the ordered `left` and `right`.
  move.allowed = {Columns(from), Columns(to), {BarLeft(left), 1, BarRight(right), 100}};
  move.Attach(h);
  MoveBar(uint8_t(from), uint8_t(to), elements);
  record.Stop();

  // The rise takes 101 - v steps, the sideways part one more than the distance, the fall 101.
  // Moving 30 from 2 to 5 gives 71 + 151 + 101 = 323.
  EXPECT_EQ(move.pauses.size(), size_t((101 - v) + (50 * std::abs(to - from) + 1) + 101));
  EXPECT_TRUE(move.AllTwoMs());
  EXPECT_EQ(move.strayAt, -1);
  EXPECT_FALSE(move.ChangedOutside());
  EXPECT_EQ(CurrentGraphicsState().colour, kCyan);
  // `values` still holds `old` at `to`, so the expected label there is the old one although the
  // bar now has `v` rows.
  Scene after = FreshBarsExcept(values, {from, to});
  after.Standing(from, v).Standing(to, v);
  EXPECT_TRUE(ScreenIs(after));
  EXPECT_EQ(log,
            std::vector<std::string>{"MoveBar(" + std::to_string(from) + "," + std::to_string(to) + ")"});
}

INSTANTIATE_TEST_SUITE_P(BarChart, MoveAnimation,
                         ::testing::Values(MoveCase{2, 5, 30, 70}, MoveCase{5, 2, 30, 70},
                                           MoveCase{11, 2, 40, 22}, MoveCase{4, 4, 25, 25},
                                           MoveCase{1, 10, 99, 5}, MoveCase{10, 1, 70, 99},
                                           MoveCase{3, 11, 1, 0}, MoveCase{6, 7, 51, 50}));

TEST(BarChart, MoveBarClearsTheDestinationAtOnce) {
  Harness h;
  ElementBuffer elements = Buffer(Row({{2, 30}, {5, 70}}));
  DrawBars(10, elements);
  bool cleared = false;
  int seen = 0;
  h.console.onPause = [&](uint64_t, uint16_t) {
    // Only the first pause is examined: by then the destination is black down to row 205, while
    // the source still has its extra row, 170.
    if (++seen != 1) return;
    cleared = AllPixels(BarLeft(5), 0, BarRight(5), 205, kBlack);
    EXPECT_EQ(RowsOf(BarLeft(2), kCyan), "170-200");
  };
  MoveBar(2, 5, elements);
  EXPECT_TRUE(cleared);
  for (int x : {BarLeft(2), BarRight(2), BarLeft(5), BarRight(5)})
    EXPECT_EQ(RowsOf(x, kCyan), "171-200") << x;
  EXPECT_TRUE(ScreenIs(FreshBarsExcept(Row({{2, 30}, {5, 70}}), {2, 5}).Standing(2, 30).Standing(5, 30)));
  SaveScreen("bar_chart_move_2_to_5");
}

TEST(BarChart, MoveBarOntoItselfMakesOneSidewaysStep) {
  Harness h;
  ElementBuffer elements = Buffer(Row({{4, 25}}));
  DrawBars(10, elements);
  int seen = 0;
  bool looked = false;
  h.console.onPause = [&](uint64_t, uint16_t) {
    // Pause 78 begins the fall: 76 rise steps and the single sideways step are done.
    if (++seen != 78) return;
    looked = true;
    // The sideways step has drawn column 230 down to row 100 and cleared column 240; column 239 is
    // still as the rise left it, ending at row 99.
    EXPECT_EQ(RowsOf(230, kCyan), "75-100");
    EXPECT_EQ(RowsOf(239, kCyan), "75-99");
    EXPECT_EQ(RowsOf(240, kCyan), "");
  };
  MoveBar(4, 4, elements);
  EXPECT_TRUE(looked);
  EXPECT_EQ(seen, 76 + 1 + 101);
  EXPECT_TRUE(ScreenIs(FreshBarsExcept(Row({{4, 25}}), {4}).Standing(4, 25)));
}

struct RiseLook {
  int pause;  // the pause whose start shows the picture: after pause - 1 steps
  int x;
  // Inclusive row ranges from the top down, separated by commas; empty when the column has no
  // cyan.
  std::string rows;
};

// The copy rises out of a bar drawn by DrawBars; the source keeps standing.
TEST(BarChart, MoveBarRaisesTheCopyRowByRow) {
  // After k rise steps the copy's top is at row 201 - 2v - k. For 10, step 1 gives row 180 and the
  // last, step 91, gives row 90. For 70 the rise has only 31 steps, so just rows 30 to 60 are
  // drawn by pause 32. Pause 183 follows 31 rise and 151 sideways steps.
  const struct {
    int v;
    std::vector<RiseLook> looks;
  } cases[] = {
      {10,
       {{2, 180, "180-180,191-200"},
        {2, 190, "180-180,191-200"},
        {11, 185, "171-180,191-200"},
        {92, 180, "90-99,191-200"},
        {92, 190, "90-99,191-200"}}},
      // A copy of 70 reaches the lane unfinished; the first sideways column is whole.
      {70,
       {{32, 180, "30-60,131-200"},
        {32, 190, "30-60,131-200"},
        {33, 190, "30-100,131-200"},
        {33, 189, "30-60,131-200"},
        {33, 180, "131-200"},
        {183, 331, "30-100"},
        {183, 340, "30-100"},
        {183, 330, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    Harness h;
    ElementBuffer elements = Buffer(Row({{3, c.v}}));
    DrawBars(10, elements);
    int seen = 0;
    size_t looked = 0;
    h.console.onPause = [&](uint64_t, uint16_t) {
      ++seen;
      for (const RiseLook& look : c.looks)
        if (look.pause == seen) {
          ++looked;
          EXPECT_EQ(RowsOf(look.x, kCyan), look.rows) << "pause " << seen << " column " << look.x;
        }
      if (seen == 33 && c.v == 70) SaveScreen("bar_chart_move_70_first_sideways_step");
    };
    MoveBar(3, 6, elements);
    // Without this count, a look whose pause never came would pass unnoticed.
    EXPECT_EQ(looked, c.looks.size());
  }
}

TEST(BarChart, PaceOfEachOperation) {
  const struct {
    const char* name;
    std::function<void(const ElementBuffer&)> run;
    uint64_t pauses;
    uint64_t ms;
  } cases[] = {
      {"DrawBars", [](const ElementBuffer& e) { DrawBars(10, e); }, 1, 2800},
      {"DrawBarRow", [](const ElementBuffer& e) { DrawBarRow(10, e); }, 0, 0},
      {"LiftPair", [](const ElementBuffer& e) { LiftPair(1, 9, e); }, 101, 202},
      {"SwapLiftedPair neighbours", [](const ElementBuffer& e) { SwapLiftedPair(4, 5, e); }, 51, 102},
      {"SwapLiftedPair 1 and 10", [](const ElementBuffer& e) { SwapLiftedPair(1, 10, e); }, 451, 902},
      {"DropPair", [](const ElementBuffer& e) { DropPair(2, 3, e); }, 101, 202},
      // elements[2] is 22: (101 - 22) + (50 * 3 + 1) + 101
      {"MoveBar right", [](const ElementBuffer& e) { MoveBar(2, 5, e); }, 331, 662},
      // elements[5] is 55
      {"MoveBar left", [](const ElementBuffer& e) { MoveBar(5, 2, e); }, 46 + 151 + 101, 2 * 298},
      // elements[1] is 11
      {"MoveBar aside", [](const ElementBuffer& e) { MoveBar(1, 11, e); }, 90 + 501 + 101, 2 * 692},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    const ElementBuffer elements = Buffer(Row({}));
    // The animations run on a blank screen here: their pace comes from the positions and values,
    // not from what has been drawn.
    c.run(elements);
    EXPECT_EQ(h.console.pauseCount, c.pauses);
    EXPECT_EQ(h.console.elapsedMs, c.ms);
    EXPECT_EQ(elements, Buffer(Row({})));
  }
}

TEST(BarChart, SortedPromptWaitsForOneKeyAndLeavesTheNextPending) {
  Harness h;
  std::vector<std::string> log;
  RecordChart record(log);
  // An extended key is read as two characters, a zero and then the scan code, so this one
  // keystroke shows whether the prompt takes exactly one of them.
  h.console.TypeExtended(kScanDown);
  bool waited = false;
  h.console.onKeyWait = [&] { waited = true; };
  ShowSortedPrompt();
  record.Stop();
  EXPECT_TRUE(waited);
  EXPECT_TRUE(
      ScreenIs(Scene().Text(250, 0, "press any key", kRed).Text(50, 80, "vectorul sortat este...", kRed)));
  EXPECT_EQ(CurrentGraphicsState().colour, kRed);
  EXPECT_EQ(h.console.pauseCount, 0u);
  EXPECT_EQ(log, std::vector<std::string>{"ShowSortedPrompt()"});
  EXPECT_EQ(ReadKey(), kScanDown);  // the second half of the extended key
}

TEST(BarChart, SortedPromptWithoutAKeyKeepsWaiting) {
  Harness h;
  // With no key scripted, the harness ends the otherwise endless wait by throwing; a prompt that
  // returned without waiting would fail here.
  EXPECT_THROW(ShowSortedPrompt(), KeyScriptEnded);
}
