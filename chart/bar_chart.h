#pragma once
// The vector as a row of bars with number labels, and the animations of what a sorting
// method does to it: a pair of bars lifted, two lifted bars exchanged sideways, a lifted
// pair dropped, and one position's value carried to another.
//
// Position p (1 to 11) has its bar in columns 50p + 30 to 50p + 40, standing on row 200,
// and its label at (50p + 30, 215). Every operation reads the bar heights from the buffer it
// is given (chart/bar_heights.h) and never changes it: the caller keeps the buffer in step
// with the picture. Every animation step begins with a 2 ms pause. Each operation tells the chart
// observer (chart/chart_observer.h) of itself before it draws. The moves (the bars shown with
// their pause, a lift, an exchange, a drop, a carry) first mark where they begin
// (MarkMoveBegins in platform/runtime/delay.h), where a step through a frozen animation stops.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "chart/bar_heights.h"

class AuxiliaryRow;  // chart/auxiliary_row.h

inline constexpr int kBaselineRow = 200;
inline constexpr int kLabelRow = 215;
// The pause that begins every animation step.
inline constexpr uint16_t kStepMs = 2;
// The lowest row of the lane the bars travel sideways in; a lifted bar stands on it.
inline constexpr int kSidewaysFloor = 100;
inline int BarLeft(int position) { return 50 * position + 30; }
inline int BarRight(int position) { return 50 * position + 40; }

// A number as the labels show it: its decimal digits alone ("7", "42").
std::string NumberLabel(int value);

// A bar of `height` at `position`, drawn in the current colour from the baseline up through
// `height` rows more, bottom row first: as the chart draws a fresh bar, and as a bar beside
// the vector (the searched value, the aside slot) is drawn or erased.
void DrawBarFromBaseline(int position, int height);
// A number under the bar at `position`, in the current colour, on the labels' row unless
// another `row` is given.
void WriteBarNumber(int position, int value, int row = kLabelRow);

// Bars and labels of positions 1 to n, then a pause of 2800 ms.
void DrawBars(uint8_t n, BarHeights heights);
// The bars and labels of `before` erased and those of `heights` drawn in their place, then the
// same pause: the vector shown anew, as one move.
void DrawBarsAnew(uint8_t n, BarHeights before, BarHeights heights);
// The same bars and labels, drawn without the pause.
void DrawBarRow(uint8_t n, BarHeights heights);
// Given an auxiliary row, a lift and a drop pass in front of its bars.
void LiftPair(uint8_t p, uint8_t q, BarHeights heights, const AuxiliaryRow* behind = nullptr);
// p < q; the buffer still holds the values from before the exchange.
void SwapLiftedPair(uint8_t p, uint8_t q, BarHeights heights);
// The buffer holds the values of the bars now above p and q.
void DropPair(uint8_t p, uint8_t q, BarHeights heights, const AuxiliaryRow* behind = nullptr);
// Carries a copy of bar `from` to `to`; the bar at `from` stays standing.
void MoveBar(uint8_t from, uint8_t to, BarHeights heights);
// Carries a copy of bar `from` of the vector into the auxiliary row at `to`, in front of
// the row's bars, where it lands in the row's colour; the bar at `from` stays standing. The
// row does not hold the copy yet.
void CarryIntoRow(uint8_t from, uint8_t to, BarHeights heights, const AuxiliaryRow& row);
// The row's bar at `position` comes down into the vector, in the vector's colour, in place
// of the bar that stood there, which disappears first. The row still holds the bar.
void DropFromRow(uint8_t position, const AuxiliaryRow& row);
// Every bar of the row from `first` to `last` comes down together, in the same way.
void DropRow(uint8_t first, uint8_t last, const AuxiliaryRow& row);
// The closing prompt of a demonstration; waits for one key.
void ShowSortedPrompt();

// One bar's part in a sideways step: the column it reaches and the column it leaves, both
// from the floor up through `height` rows more.
struct SidewaysColumns {
  int reached;
  int left;
  int height;
};
// One step of bars travelling sideways in the lane: the step's pause, the reached columns
// drawn in cyan, then the left ones in black, in the order given, and what of the auxiliary
// row `behind` those covered drawn again. Leaves cyan current.
void SidewaysStep(std::initializer_list<SidewaysColumns> bars, const AuxiliaryRow* behind = nullptr);
