// The console in force before one is chosen has no keyboard: a key wait ends the program
// with exit code 1, through its exit hooks like every other way out.

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/console/console.h"
#include "platform/console/exit_hooks.h"
#include "platform/runtime/keyboard.h"

namespace {

TEST(HeadlessConsoleDeathTest, AKeyWaitEndsTheProgramThroughItsExitHooks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        UseConsole(TheHeadlessConsole());
        ResetKeyboard();
        ExitProc = [] { std::fputs("exit hook ran\n", stderr); };
        ReadKey();
      },
      testing::ExitedWithCode(1), "exit hook ran");
}

}  // namespace
