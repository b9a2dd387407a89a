#pragma once
// A whole screen described as what should be on it: cyan rectangles for bars and texts in
// their colours. ExpectScreenIs compares the framebuffer with that picture pixel by pixel,
// so a wrong row, a stray pixel or a misplaced label fails the same way.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "chart/bar_chart.h"
#include "platform/bgi/graphics.h"
#include "tests/harness/expected_picture.h"
#include "tests/harness/harness.h"

struct SceneRect {
  int x1, y1, x2, y2;
  uint8_t colour = 3;
};

struct Scene {
  // Texts are drawn in the order given, after the rectangles.
  std::vector<SceneRect> rects;
  std::vector<TextAt> texts;

  Scene& Rect(int x1, int y1, int x2, int y2, uint8_t colour = 3) {
    rects.push_back({x1, y1, x2, y2, colour});
    return *this;
  }
  Scene& Text(int x, int y, std::string text, uint8_t colour) {
    texts.push_back({x, y, std::move(text), colour});
    return *this;
  }
  // A standing bar of `rows` rows on the baseline, all 11 columns.
  Scene& Standing(int position, int rows) {
    if (rows > 0) Rect(BarLeft(position), kBaselineRow - rows + 1, BarRight(position), kBaselineRow);
    return *this;
  }
  Scene& Label(int position, int value) { return Text(BarLeft(position), kLabelRow, NumberLabel(value), 2); }
  // Bars as DrawBars leaves them (value + 1 rows) with their labels.
  Scene& FreshBars(const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
      const int p = static_cast<int>(i) + 1;
      Standing(p, values[i] + 1);
      Label(p, values[i]);
    }
    return *this;
  }
};

// The framebuffer against the scene; the screen and the current colour are left as they
// were, so this may run in the middle of an animation.
inline ::testing::AssertionResult ScreenIs(const Scene& scene) {
  const std::vector<uint8_t> actual = Snapshot();
  const std::vector<uint8_t> expected = PictureOf([&] {
    for (const SceneRect& r : scene.rects) {
      SetColor(r.colour);
      for (int y = r.y1; y <= r.y2; ++y) Line(r.x1, y, r.x2, y);
    }
    WriteTexts(scene.texts);
  });

  int wrong = 0;
  std::ostringstream first;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const size_t i = static_cast<size_t>(y * kScreenWidth + x);
      if (actual[i] == expected[i]) continue;
      if (wrong < 8) first << " (" << x << "," << y << ")=" << int(actual[i]) << " not " << int(expected[i]);
      ++wrong;
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels differ:" << first.str();
}

// Rows of column x, from top to bottom, that hold `colour`, as "a-b" runs ("171-200").
inline std::string RowsOf(int x, uint8_t colour, int top = 0, int bottom = kLabelRow - 1) {
  std::string runs;
  int start = -1;
  for (int y = top; y <= bottom + 1; ++y) {
    const bool on = y <= bottom && GetPixel(x, y) == colour;
    if (on && start < 0) start = y;
    if (!on && start >= 0) {
      if (!runs.empty()) runs += ",";
      runs += std::to_string(start) + "-" + std::to_string(y - 1);
      start = -1;
    }
  }
  return runs;
}
