#pragma once
// What the walks through the whole program share: running it from start-up to its exit
// code, the menu's pictures to compare the screen with, and the rule the stored vector keeps
// whatever keys reach it. Header only: the test program is made of the *_test.cpp files.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "platform/graphics.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/harness.h"
#include "vector/working_vector.h"

// Thrown from a key wait to stop a walk that has already failed.
struct WalkStopped {};

// The program's exit code; -1 when it waited for a key after the walk had no more to give.
inline int RunWholeProgram() {
  try {
    RunProgram();
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const KeyScriptEnded&) {
    return -1;
  }
}

// 1 to 10 values, each 1 to 99: what the vector holds whatever was typed or run.
inline testing::AssertionResult HoldsAVector(const WorkingVector& v) {
  if (v.count < 1 || v.count > kMaxCount) return testing::AssertionFailure() << "count " << int(v.count);
  for (int i = 1; i <= v.count; ++i)
    if (v.elements[i] < 1 || v.elements[i] > kMaxValue)
      return testing::AssertionFailure() << "element " << i << " is " << int(v.elements[i]);
  return testing::AssertionSuccess();
}

inline bool SameVector(const WorkingVector& a, const WorkingVector& b) {
  return a.count == b.count && a.elements == b.elements;
}

// The menu as a level shows it once the highlight has reached each item: element k - 1
// shows item k highlighted. Made by the menu itself, in a harness of its own, so call it
// before the walk's harness is set up.
inline std::array<std::vector<uint8_t>, 10> MenuPictures() {
  std::array<std::vector<uint8_t>, 10> pictures;
  for (int item = 1; item <= 10; ++item) {
    Harness h;
    for (int i = 1; i < item; ++i) h.console.Type("P");
    h.console.Type("\x1b");
    MainMenu();
    pictures[static_cast<size_t>(item - 1)] = Snapshot();
  }
  return pictures;
}

inline bool ScreenIs(const std::vector<uint8_t>& picture) {
  return std::memcmp(FramebufferPixels(), picture.data(), picture.size()) == 0;
}
