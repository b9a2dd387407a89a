/*
 * Draws marks around the bars of the chart and judges them by counting pixels of their colour:
 * brackets over a part, names under bars, underlines of settled values and brackets of waiting
 * parts. Each test makes a Harness before its ChartMarks, then reads the screen back after every
 * change. One ChartMarks serves a whole test, so a mark that a later call fails to erase shows up
 * as surplus pixels. Positions 1 to 11 can carry a mark, and Clear must leave the screen black.
 */
#include "chart/chart_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/bar_chart.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "tests/harness/chart_recording.h"
#include "tests/harness/harness.h"

namespace {

// The columns under the bar of `position` that its name may take: half the pitch each side.
int LeftOfSlot(int position) { return BarLeft(position) - 19; }
// Bars stand 50 columns apart and are 11 wide, so position 1 counts columns 61 to 109 and position
// 2 starts at 111; no pixel is counted for two positions.
int RightOfSlot(int position) { return BarRight(position) + 19; }

// White pixels on the names' row under each position, 1 to 11.
std::vector<int> NamePixelsByPosition() {
  std::vector<int> counts;
  for (int p = 1; p <= 11; ++p)
    counts.push_back(CountPixels(LeftOfSlot(p), kIndexMarkRow, RightOfSlot(p), kIndexMarkRow + 16, kWhite));
  return counts;
}

}  // namespace

TEST(ChartMarks, BracketSpansThePartAndMovesWithIt) {
  Harness h;
  ChartMarks marks;
  struct Case {
    int first, last;
    int shownFirst, shownLast;  // 0, 0: no bracket
  };
  // A part reversed (5, 2), past position 11 (7, 12) or begun before 1 (-1, 3) shows no bracket at
  // all; it is not cut down to the valid positions. Such cases follow drawn ones, so they also
  // prove that the old bracket goes.
  const Case cases[] = {
      {2, 4, 2, 4}, {3, 3, 3, 3},  {1, 10, 1, 10}, {0, 0, 0, 0},
      {5, 2, 0, 0}, {7, 12, 0, 0}, {-1, 3, 0, 0},  {9, 11, 9, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
    marks.MarkPart(c.first, c.last);
    const int lit = CountPixels(0, 0, 639, 479, kLightRed);
    if (c.shownFirst == 0) {
      EXPECT_EQ(lit, 0);
      EXPECT_EQ(LitPixels(), 0);
      continue;
    }
    const int left = BarLeft(c.shownFirst) - kPartMarkOverhang,
              right = BarRight(c.shownLast) + kPartMarkOverhang;
    EXPECT_TRUE(AllPixels(left, kPartMarkRow, right, kPartMarkRow, kLightRed));
    EXPECT_TRUE(AllPixels(left, kPartMarkRow - kPartMarkTick, left, kPartMarkRow, kLightRed));
    EXPECT_TRUE(AllPixels(right, kPartMarkRow - kPartMarkTick, right, kPartMarkRow, kLightRed));
    // Each end shares its lowest pixel with the line, so it adds kPartMarkTick pixels and not one
    // more.
    EXPECT_EQ(lit, (right - left + 1) + 2 * kPartMarkTick) << "the line and its two ends, nothing else";
    EXPECT_EQ(LitPixels(), lit);
  }
}

TEST(ChartMarks, NamesStandUnderTheirBarsAndGoWhenTheyMove) {
  Harness h;
  SetColor(kMagenta);
  ChartMarks marks;
  marks.MarkIndices({{"i", 2}, {"j", 7}});
  std::vector<int> shown = NamePixelsByPosition();
  for (int p = 1; p <= 11; ++p) EXPECT_EQ(shown[static_cast<size_t>(p - 1)] > 0, p == 2 || p == 7) << p;
  const int aloneI = shown[1];

  // Two names on one position stand together; one past the ends shows nothing.
  marks.MarkIndices({{"i", 4}, {"j", 4}, {"k", 0}, {"st", 12}});
  shown = NamePixelsByPosition();
  for (int p = 1; p <= 11; ++p) EXPECT_EQ(shown[static_cast<size_t>(p - 1)] > 0, p == 4) << p;
  EXPECT_GT(shown[3], aloneI) << "\"i,j\" is more than \"i\"";

  marks.MarkIndices({{"i", 4}, {"j", 4}});
  // The names at 0 and 12 are left out of this call, so equal counts also show that they had added
  // nothing under any bar.
  EXPECT_EQ(NamePixelsByPosition(), shown) << "the same names again draw the same";

  marks.MarkPart(1, 3);
  marks.Clear();
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_EQ(CurrentGraphicsState().colour, kMagenta) << "the caller's colour stays";
}

TEST(ChartMarks, SettledValueIsUnderlinedInYellowUnderItsBarOnly) {
  Harness h;
  ChartMarks marks;
  marks.MarkSettled(3);
  EXPECT_TRUE(AllPixels(BarLeft(3), kSettledMarkRow, BarRight(3), kSettledMarkRow, kYellow));
  EXPECT_EQ(LitPixels(), BarRight(3) - BarLeft(3) + 1);
  // Positions outside 1 to 11 draw nothing and leave the underline already at 3, columns 180 to
  // 190, as it was.
  marks.MarkSettled(0);
  marks.MarkSettled(12);
  EXPECT_EQ(LitPixels(), BarRight(3) - BarLeft(3) + 1);
  marks.Clear();
  EXPECT_EQ(LitPixels(), 0);
}

TEST(ChartMarks, WaitingPartsAreDarkGreyAndGoWhenTheirTurnComes) {
  Harness h;
  ChartMarks marks;
  const auto bracketPixels = [](int first, int last) {
    return (BarRight(last) - BarLeft(first) + 2 * kPartMarkOverhang + 1) + 2 * kPartMarkTick;
  };
  // Only two of the four are drawn: {0, 3} starts before the first position and {5, 4} is
  // reversed.
  marks.MarkWaitingParts({{1, 2}, {6, 8}, {0, 3}, {5, 4}});
  marks.MarkPart(4, 4);
  EXPECT_EQ(CountPixels(0, 0, 639, 479, kDarkGrey), bracketPixels(1, 2) + bracketPixels(6, 8));
  EXPECT_EQ(CountPixels(0, 0, 639, 479, kLightRed), bracketPixels(4, 4));
  // A new list replaces the old one, so the grey over 1 to 2 must be gone before the same part is
  // marked red.
  marks.MarkWaitingParts({{6, 8}});
  marks.MarkPart(1, 2);
  EXPECT_EQ(CountPixels(0, 0, 639, 479, kDarkGrey), bracketPixels(6, 8));
  EXPECT_EQ(CountPixels(0, 0, 639, 479, kLightRed), bracketPixels(1, 2));
  marks.Clear();
  EXPECT_EQ(LitPixels(), 0);
}

TEST(ChartMarks, TheChartObserverHearsEachMark) {
  Harness h;
  std::vector<std::string> calls;
  RecordChart record(calls);
  ChartMarks marks;
  marks.MarkPart(2, 5);
  marks.MarkIndices({{"i", 2}, {"j", 5}, {"k", 0}});
  marks.Clear();
  // The observer is told of k=0 although no name is drawn for it, and hears Clear as an empty part
  // followed by an empty list of names.
  EXPECT_EQ(calls, (std::vector<std::string>{"MarkPart(2,5)", "MarkIndices(i=2,j=5,k=0)", "MarkPart(0,0)",
                                             "MarkIndices()"}));
}
