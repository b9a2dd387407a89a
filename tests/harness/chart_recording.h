#pragma once
// The chart's operations written down as calls, in order: "DrawBars(3)", "DrawBarRow(3)",
// "LiftPair(1,2)", "SwapLiftedPair(1,2)", "DropPair(1,2)", "MoveBar(2,11)",
// "CarryIntoRow(1,3)", "DropFromRow(3)", "DropRow(1,4)", "EraseSlotBar()",
// "ShowSortedPrompt()", "MarkPart(2,5)", "MarkIndices(i=2,j=5)".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_observer.h"

class RecordingChartObserver final : public ChartObserver {
 public:
  explicit RecordingChartObserver(std::vector<std::string>& calls) : calls_(calls) {}

  void DrawBars(uint8_t n) override { Add("DrawBars(" + std::to_string(n) + ")"); }
  void DrawBarRow(uint8_t n) override { Add("DrawBarRow(" + std::to_string(n) + ")"); }
  void LiftPair(uint8_t p, uint8_t q) override { AddPair("LiftPair", p, q); }
  void SwapLiftedPair(uint8_t p, uint8_t q) override { AddPair("SwapLiftedPair", p, q); }
  void DropPair(uint8_t p, uint8_t q) override { AddPair("DropPair", p, q); }
  void MoveBar(uint8_t from, uint8_t to) override { AddPair("MoveBar", from, to); }
  void CarryIntoRow(uint8_t from, uint8_t to) override { AddPair("CarryIntoRow", from, to); }
  void DropFromRow(uint8_t position) override { Add("DropFromRow(" + std::to_string(position) + ")"); }
  void DropRow(uint8_t first, uint8_t last) override { AddPair("DropRow", first, last); }
  void EraseSlotBar() override { Add("EraseSlotBar()"); }
  void ShowSortedPrompt() override { Add("ShowSortedPrompt()"); }
  void MarkPart(uint8_t first, uint8_t last) override { AddPair("MarkPart", first, last); }
  void MarkIndices(std::string_view marks) override { Add("MarkIndices(" + std::string(marks) + ")"); }

 private:
  void Add(std::string call) { calls_.push_back(std::move(call)); }
  void AddPair(const char* name, int a, int b) {
    Add(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
  }
  std::vector<std::string>& calls_;
};

// Records the chart's calls into `log` from construction until Stop or the end of its life,
// even when the step throws; then no observer is in force.
class RecordChart {
 public:
  explicit RecordChart(std::vector<std::string>& log) : observer_(log) { UseChartObserver(observer_); }
  ~RecordChart() { Stop(); }
  RecordChart(const RecordChart&) = delete;
  RecordChart& operator=(const RecordChart&) = delete;

  void Stop() {
    if (&ActiveChartObserver() == &observer_) UseNoChartObserver();
  }

 private:
  RecordingChartObserver observer_;
};
