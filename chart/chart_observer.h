#pragma once
// Whoever wants to follow the chart move by move: every operation of the bar chart, and the
// erasure of the aside slot's bar, tells the observer in force as it begins, before it draws
// or pauses. The program itself watches nothing, so until one is chosen the observer in
// force does nothing. A run caught up to a move (platform/console/move_replay.h) is told to nobody.

#include <cstdint>
#include <string_view>

class ChartObserver {
 public:
  virtual ~ChartObserver() = default;

  virtual void DrawBars(uint8_t /*n*/) {}
  virtual void DrawBarRow(uint8_t /*n*/) {}
  virtual void LiftPair(uint8_t /*p*/, uint8_t /*q*/) {}
  virtual void SwapLiftedPair(uint8_t /*p*/, uint8_t /*q*/) {}
  virtual void DropPair(uint8_t /*p*/, uint8_t /*q*/) {}
  virtual void MoveBar(uint8_t /*from*/, uint8_t /*to*/) {}
  virtual void CarryIntoRow(uint8_t /*from*/, uint8_t /*to*/) {}
  virtual void DropFromRow(uint8_t /*position*/) {}
  virtual void DropRow(uint8_t /*first*/, uint8_t /*last*/) {}
  virtual void EraseSlotBar() {}
  virtual void ShowSortedPrompt() {}
  // The marks of chart/chart_marks.h: the part bracketed (0, 0 for none), and the indices
  // as "i=2,j=5" in the order given.
  virtual void MarkPart(uint8_t /*first*/, uint8_t /*last*/) {}
  virtual void MarkIndices(std::string_view /*marks*/) {}
};

ChartObserver& ActiveChartObserver();
void UseChartObserver(ChartObserver& observer);
// Back to the observer that does nothing.
void UseNoChartObserver();
