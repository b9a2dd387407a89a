// The program from start-up to shutdown, run in the harness.

#include <gtest/gtest.h>

#include "app/menu_session.h"
#include "app/program.h"
#include "platform/bgi/graphics.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"
#include "vector/working_vector.h"

namespace {

// Types the keys ahead, because RunProgram takes them while it runs and control comes back only
// with its exit code.
int RunWithKeys(Harness& h, const std::string& keys) {
  h.console.Type(keys);
  return ExitCodeOf(RunProgram);
}

TEST(Startup, EscAsTheFirstKeyEndsWithExitCodeZeroInTextMode) {
  Harness h(Harness::Screen::Closed);
  EXPECT_EQ(RunWithKeys(h, "\x1b"), 0);
  EXPECT_FALSE(GraphicsStarted());
  EXPECT_FALSE(h.console.screenOpen);
}

TEST(Startup, TheVectorHoldsTenRandomValuesFromOneTo99) {
  // Thirty different clock readings, so the range is checked over several starts and not just one.
  for (int hundredths = 0; hundredths < 30; ++hundredths) {
    Harness h(Harness::Screen::Closed);
    h.console.timeOfDay.hundredths = hundredths;
    WorkingVector atMenu;
    // Copies the vector while the menu waits for its key, when the running session can be reached;
    // the checks follow after the program has ended.
    h.console.onKeyWait = [&] {
      ASSERT_NE(RunningMenuSession(), nullptr);
      atMenu = RunningMenuSession()->vector;
    };
    RunWithKeys(h, "\x1b");
    ASSERT_EQ(atMenu.count, 10);
    for (int i = 1; i <= 10; ++i) {
      ASSERT_GE(atMenu.elements[i], 1);
      ASSERT_LE(atMenu.elements[i], 99);
    }
    // Elements count from 1, so 11 to 20 are the places beyond the ten filled ones.
    for (int i = 11; i <= 20; ++i) ASSERT_EQ(atMenu.elements[i], 0);
  }
}

TEST(Startup, WithoutAScreenTheProgramStopsWithTheLibrarysMessage) {
  Harness h(Harness::Screen::Closed);
  h.console.screenAvailable = false;
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunWithKeys(h, "\x1b"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "BGI Error: Graphics not initialized (use InitGraph)\n");
  // The Esc is still queued: the program stopped before it read any key.
  EXPECT_EQ(h.console.KeysLeft(), 1u);
}

}  // namespace
