#include "chart/bar_chart.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "chart/auxiliary_row.h"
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
// and loses its `erased` one, in front of the auxiliary row `behind` where one is given.
void VerticalStep(std::span<const VerticalRows> bars, const AuxiliaryRow* behind = nullptr) {
  Delay(kStepMs);
  SetColor(kCyan);
  for (const VerticalRows& bar : bars) Row(bar.position, bar.drawn);
  SetColor(kBlack);
  for (const VerticalRows& bar : bars) Row(bar.position, bar.erased);
  if (behind != nullptr)
    for (const VerticalRows& bar : bars) behind->RestoreRow(bar.position, bar.erased);
  SetColor(kCyan);
}
void VerticalStep(std::initializer_list<VerticalRows> bars, const AuxiliaryRow* behind = nullptr) {
  VerticalStep(std::span<const VerticalRows>(bars.begin(), bars.size()), behind);
}

// The copy of a bar of `v` at `from` appears v rows above it and rises into the lane; the
// source's own rows below its top are never erased, so it keeps standing. A copy taller
// than 50 reaches the lane unfinished, and the first sideways column gives it its full
// height.
void RiseCopy(uint8_t from, int v, const AuxiliaryRow* behind) {
  SetColor(kCyan);
  for (int k = v; k <= kLiftRows; ++k) VerticalStep({{from, kBaselineRow - k - v, kBaselineRow - k}}, behind);
}

// A bar of `v` in the lane, from above `from` to above `to`.
void TravelInLane(uint8_t from, uint8_t to, int v, const AuxiliaryRow* behind) {
  const int shift = kPositionPitch * (to - from);
  if (shift > 0) {
    for (int k = 0; k <= shift; ++k) SidewaysStep({{BarRight(from) + k, BarLeft(from) + k, v}}, behind);
  } else {
    // Leftwards, and a single step when the bar comes down where it rose.
    for (int k = 0; k >= shift; --k) SidewaysStep({{BarLeft(from) + k, BarRight(from) + k, v}}, behind);
  }
}

// A bar of `v` in the lane above `to` comes down onto the baseline.
void Descend(uint8_t to, int v) {
  for (int k = 0; k <= kLiftRows; ++k) VerticalStep({{to, kSidewaysFloor + k, kSidewaysFloor + k - v}});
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

void DrawBarsAnew(uint8_t n, BarHeights before, BarHeights heights) {
  MarkMoveBegins();
  ActiveChartObserver().DrawBars(n);
  SetColor(kBlack);
  for (int p = 1; p <= n; ++p) {
    DrawBarFromBaseline(p, before[p]);
    WriteBarNumber(p, before[p]);
  }
  DrawRow(n, heights);
  Delay(kBarsShownMs);
}

void DrawBarRow(uint8_t n, BarHeights heights) {
  ActiveChartObserver().DrawBarRow(n);
  DrawRow(n, heights);
}

void LiftPair(uint8_t p, uint8_t q, BarHeights heights, const AuxiliaryRow* behind) {
  MarkMoveBegins();
  ActiveChartObserver().LiftPair(p, q);
  const int a = heights[p];
  const int b = heights[q];
  for (int k = 0; k <= kLiftRows; ++k)
    VerticalStep({{p, kBaselineRow - k - a, kBaselineRow - k}, {q, kBaselineRow - k - b, kBaselineRow - k}},
                 behind);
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

void DropPair(uint8_t p, uint8_t q, BarHeights heights, const AuxiliaryRow* behind) {
  MarkMoveBegins();
  ActiveChartObserver().DropPair(p, q);
  const int a = heights[p];
  const int b = heights[q];
  // The new bottom rows span all 11 columns, so whatever column a sideways move left
  // out is filled in on the way down.
  for (int k = 0; k <= kLiftRows; ++k)
    VerticalStep(
        {{p, kSidewaysFloor + k, kSidewaysFloor + k - a}, {q, kSidewaysFloor + k, kSidewaysFloor + k - b}},
        behind);
}

void MoveBar(uint8_t from, uint8_t to, BarHeights heights) {
  MarkMoveBegins();
  ActiveChartObserver().MoveBar(from, to);
  const int v = heights[from];

  // The value being overwritten disappears before the copy sets off.
  SetColor(kBlack);
  DrawBarFromBaseline(to, heights[to]);

  RiseCopy(from, v, nullptr);
  TravelInLane(from, to, v, nullptr);
  Descend(to, v);
}

void CarryIntoRow(uint8_t from, uint8_t to, BarHeights heights, const AuxiliaryRow& row) {
  MarkMoveBegins();
  ActiveChartObserver().CarryIntoRow(from, to);
  const int v = heights[from];
  RiseCopy(from, v, &row);
  TravelInLane(from, to, v, &row);
  // The copy lands: it stands in the row now, in the row's colour and on its bottom row.
  SetColor(kBlack);
  for (int y = kSidewaysFloor - v; y <= kSidewaysFloor; ++y) Row(to, y);
  SetColor(kAuxiliaryRowColour);
  DrawAuxiliaryBar(to, v);
  SetColor(kCyan);
}

void DropFromRow(uint8_t position, const AuxiliaryRow& row) {
  MarkMoveBegins();
  ActiveChartObserver().DropFromRow(position);
  const int v = row[position];
  // Whatever the vector held there disappears first, at once, as the slot's bar does.
  SetColor(kBlack);
  for (int y = kBaselineRow; y > kSidewaysFloor; --y) Row(position, y);
  // The bar sets off as an element of the vector again.
  SetColor(kCyan);
  DrawAuxiliaryBar(position, v);
  Descend(position, v);
}

void DropRow(uint8_t first, uint8_t last, const AuxiliaryRow& row) {
  MarkMoveBegins();
  ActiveChartObserver().DropRow(first, last);
  SetColor(kBlack);
  for (int p = first; p <= last; ++p)
    for (int y = kBaselineRow; y > kSidewaysFloor; --y) Row(p, y);
  SetColor(kCyan);
  for (int p = first; p <= last; ++p) DrawAuxiliaryBar(p, row[p]);
  std::vector<VerticalRows> bars(static_cast<size_t>(std::max(last - first + 1, 0)));
  for (int k = 0; k <= kLiftRows; ++k) {
    for (int p = first; p <= last; ++p)
      bars[static_cast<size_t>(p - first)] = {p, kSidewaysFloor + k, kSidewaysFloor + k - row[p]};
    VerticalStep(bars);
  }
}

void ShowSortedPrompt() {
  ActiveChartObserver().ShowSortedPrompt();
  WritePressAnyKey();
  OutTextXY(50, 80, "vectorul sortat este...");
  ReadKey();
}

void SidewaysStep(std::initializer_list<SidewaysColumns> bars, const AuxiliaryRow* behind) {
  Delay(kStepMs);
  SetColor(kCyan);
  for (const SidewaysColumns& bar : bars) Column(bar.reached, bar.height);
  SetColor(kBlack);
  for (const SidewaysColumns& bar : bars) Column(bar.left, bar.height);
  if (behind != nullptr)
    for (const SidewaysColumns& bar : bars) behind->RestoreColumn(bar.left);
  SetColor(kCyan);
}
