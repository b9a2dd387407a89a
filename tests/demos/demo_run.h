#pragma once
// Running a demonstration as the menu does: on a copy of the working vector, with one key
// typed for the closing prompt and the chart operations recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/bar_chart.h"
#include "platform/graphics.h"
#include "tests/chart/screen_scene.h"
#include "tests/harness/harness.h"
#include "vector/working_vector.h"

using DemoFunction = void (*)(uint8_t, ElementBuffer&);

struct ExplanationText {
  int x, y;
  const char* text;
};

// Sets ChartLog for the life of a test step, even when the step throws.
class RecordChart {
 public:
  explicit RecordChart(std::vector<std::string>& log) { ChartLog = &log; }
  ~RecordChart() { ChartLog = nullptr; }
  RecordChart(const RecordChart&) = delete;
  RecordChart& operator=(const RecordChart&) = delete;
};

inline void LoadWorkingVector(const std::vector<int>& values) {
  SortVector = WorkingVector{};
  for (size_t i = 0; i < values.size(); ++i) SortVector.elements[int(i) + 1] = uint8_t(values[i]);
  // Bytes behind the vector that a demonstration must leave alone in its copy.
  for (int p = int(values.size()) + 1; p <= kElementSlots; ++p) SortVector.elements[p] = uint8_t(200 + p);
  SortVector.count = uint8_t(values.size());
}

struct DemoRun {
  ElementBuffer buffer;
  std::vector<std::string> log;
  uint64_t elapsedMs = 0;
};

// The demonstration on a copy of the working vector holding `values`, in a fresh harness.
inline DemoRun RunDemo(DemoFunction demo, const std::vector<int>& values, Harness& h) {
  LoadWorkingVector(values);
  DemoRun run;
  run.buffer = SortVector.elements;
  h.console.Type(" ");
  {
    RecordChart record(run.log);
    demo(SortVector.count, run.buffer);
  }
  run.elapsedMs = h.console.elapsedMs;
  return run;
}

inline DemoRun RunDemo(DemoFunction demo, const std::vector<int>& values) {
  Harness h;
  return RunDemo(demo, values, h);
}

// The screen's own texts: title in brown, explanation in yellow.
inline Scene DemoTexts(int titleX, int titleY, const char* title, const std::vector<ExplanationText>& lines) {
  Scene s;
  s.Text(titleX, titleY, title, 6);
  for (const ExplanationText& line : lines) s.Text(line.x, line.y, line.text, 14);
  return s;
}

// Each line starts with its colour at its x and ends inside the screen, below the labels.
inline void ExpectLinesInsideScreen(const std::vector<ExplanationText>& lines, uint8_t colour) {
  for (const ExplanationText& line : lines) {
    SCOPED_TRACE(line.text);
    const int width = TextWidth(line.text);
    EXPECT_LE(line.x + width - 1, kScreenWidth - 1);
    EXPECT_GT(line.y, kLabelRow + 15);
    EXPECT_GT(CountPixels(line.x, line.y, std::min(line.x + 9, kScreenWidth - 1), line.y + 19, colour), 0);
    EXPECT_GT(CountPixels(std::max(line.x, line.x + width - 10), line.y, line.x + width - 1, line.y + 19, colour), 0);
  }
}

inline std::vector<std::string> Calls(std::initializer_list<std::string> calls) { return calls; }
