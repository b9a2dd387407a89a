#include "chart/bar_chart.h"

#include <string>

#include "chart/chart_observer.h"
#include "chart/press_any_key.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/keyboard.h"

namespace {

constexpr uint16_t kBarsShownMs = 2800;
// Lifts and drops travel the 101 rows between the baseline and the floor of the
// sideways moves, one row a step.
constexpr int kLiftRows = kBaselineRow - kSidewaysFloor;
constexpr int kPositionPitch = 50;

// One row of the bar at `position`, across its 11 columns.
void Row(int position, int y) { Line(BarLeft(position), y, BarRight(position), y); }

// One column of a bar in the sideways lane: from the floor up through `height` rows more.
void Column(int x, int height) { Line(x, kSidewaysFloor, x, kSidewaysFloor - height); }

// One row of a bar on its way up or down: drawn at one end, erased at the other.
struct VerticalRows {
  int position, drawn, erased;
};

// One step of bars rising or falling together, after a pause: each gains its `drawn` row
// and loses its `erased` one.
void VerticalStep(std::initializer_list<VerticalRows> bars) {
  Delay(kStepMs);
  SetColor(kCyan);
  for (const VerticalRows& bar : bars) Row(bar.position, bar.drawn);
  SetColor(kBlack);
  for (const VerticalRows& bar : bars) Row(bar.position, bar.erased);
  SetColor(kCyan);
}

void DrawRow(uint8_t n, BarHeights heights) {
  for (int p = 1; p <= n; ++p) {
    SetColor(kGreen);
    WriteBarNumber(p, heights[p]);
    SetColor(kCyan);
    // From the baseline up through the value: a fresh bar is one row taller than the
    // value, and loses that row at its first lift or rise.
    DrawBarFromBaseline(p, heights[p]);
  }
}

}  // namespace

std::string NumberLabel(int value) { return std::to_string(value); }

void DrawBarFromBaseline(int position, int height) {
  for (int k = 0; k <= height; ++k) Row(position, kBaselineRow - k);
}

void WriteBarNumber(int position, int value, int row) {
  OutTextXY(BarLeft(position), row, NumberLabel(value));
}

void DrawBars(uint8_t n, BarHeights heights) {
  MarkMoveBegins();
  ActiveChartObserver().DrawBars(n);
  DrawRow(n, heights);
  Delay(kBarsShownMs);
}

void DrawBarRow(uint8_t n, BarHeights heights) {
  ActiveChartObserver().DrawBarRow(n);
  DrawRow(n, heights);
}

void LiftPair(uint8_t p, uint8_t q, BarHeights heights) {
  MarkMoveBegins();
  ActiveChartObserver().LiftPair(p, q);
  const int a = heights[p];
  const int b = heights[q];
  for (int k = 0; k <= kLiftRows; ++k)
    VerticalStep({{p, kBaselineRow - k - a, kBaselineRow - k}, {q, kBaselineRow - k - b, kBaselineRow - k}});
}

void SwapLiftedPair(uint8_t p, uint8_t q, BarHeights heights) {
  MarkMoveBegins();
  ActiveChartObserver().SwapLiftedPair(p, q);
  const int a = heights[p];
  const int b = heights[q];
  const int distance = kPositionPitch * (q - p);
  // The two bars pass through each other; each one's trailing edge erases what the
  // other's leading edge drew there, and the last steps leave both whole.
  for (int k = 0; k <= distance; ++k)
    SidewaysStep({{BarRight(p) + k, BarLeft(p) + k, a}, {BarLeft(q) - k, BarRight(q) - k, b}});
  SetColor(kBlack);
  WriteBarNumber(p, a);
  WriteBarNumber(q, b);
  SetColor(kGreen);
  WriteBarNumber(q, a);
  WriteBarNumber(p, b);
}

void DropPair(uint8_t p, uint8_t q, BarHeights heights) {
  MarkMoveBegins();
  ActiveChartObserver().DropPair(p, q);
  const int a = heights[p];
  const int b = heights[q];
  // The new bottom rows span all 11 columns, so whatever column a sideways move left
  // out is filled in on the way down.
  for (int k = 0; k <= kLiftRows; ++k)
    VerticalStep(
        {{p, kSidewaysFloor + k, kSidewaysFloor + k - a}, {q, kSidewaysFloor + k, kSidewaysFloor + k - b}});
}

void MoveBar(uint8_t from, uint8_t to, BarHeights heights) {
  MarkMoveBegins();
  ActiveChartObserver().MoveBar(from, to);
  const int v = heights[from];

  // The value being overwritten disappears before the copy sets off.
  SetColor(kBlack);
  DrawBarFromBaseline(to, heights[to]);

  // The copy appears v rows above the source and rises; the source's own rows below its
  // top are never erased, so it keeps standing. A copy taller than 50 reaches the lane
  // unfinished, and the first sideways column gives it its full height.
  SetColor(kCyan);
  for (int k = v; k <= kLiftRows; ++k) VerticalStep({{from, kBaselineRow - k - v, kBaselineRow - k}});

  const int shift = kPositionPitch * (to - from);
  if (shift > 0) {
    for (int k = 0; k <= shift; ++k) SidewaysStep({{BarRight(from) + k, BarLeft(from) + k, v}});
  } else {
    // Leftwards, and a single step when the bar comes down where it rose.
    for (int k = 0; k >= shift; --k) SidewaysStep({{BarLeft(from) + k, BarRight(from) + k, v}});
  }

  for (int k = 0; k <= kLiftRows; ++k) VerticalStep({{to, kSidewaysFloor + k, kSidewaysFloor + k - v}});
}

void ShowSortedPrompt() {
  ActiveChartObserver().ShowSortedPrompt();
  WritePressAnyKey();
  OutTextXY(50, 80, "vectorul sortat este...");
  ReadKey();
}

void SidewaysStep(std::initializer_list<SidewaysColumns> bars) {
  Delay(kStepMs);
  SetColor(kCyan);
  for (const SidewaysColumns& bar : bars) Column(bar.reached, bar.height);
  SetColor(kBlack);
  for (const SidewaysColumns& bar : bars) Column(bar.left, bar.height);
  SetColor(kCyan);
}
