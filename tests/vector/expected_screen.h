#pragma once
// The screens of the number entries as a test expects them: texts at their points
// (tests/harness/expected_picture.h), so that no leftover pixel of an erased digit and no
// label in the wrong place passes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/harness/expected_picture.h"
#include "tests/harness/harness.h"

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
