#pragma once
// The screen a test expects, drawn from scratch with the same text operations: a screen
// that matches it byte for byte shows these texts, at these points, in these colours, and
// nothing else (no leftover pixel of an erased digit, no label in the wrong place).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "tests/harness/harness.h"

struct ExpectedText {
  int x;
  int y;
  uint8_t colour;
  std::string text;
};

// Clears the screen to draw the expectation; call it after the screen under test has been
// snapshotted and its colour checked.
inline std::vector<uint8_t> ScreenShowing(const std::vector<ExpectedText>& texts) {
  ClearDevice();
  for (const ExpectedText& t : texts) {
    SetColor(t.colour);
    OutTextXY(t.x, t.y, t.text);
  }
  return Snapshot();
}

// The rows that hold lit pixels, from the topmost to the lowest; {-1, -1} for a black screen.
inline std::pair<int, int> LitRows(const std::vector<uint8_t>& screen) {
  int top = -1, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (screen[static_cast<size_t>(y * kScreenWidth + x)] != 0) {
        if (top < 0) top = y;
        bottom = y;
      }
  return {top, bottom};
}
