// The key read: one code a call, extended keys in two, the type-ahead buffer and breaks.

#include "platform/runtime/keyboard.h"

#include <gtest/gtest.h>

#include "platform/console/exit_hooks.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/random.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"

namespace {

// Four scripted keys make five codes: H gives 72, Enter 13, the Down arrow 0 and then 80, and Esc
// 27. A caller that gets 0 has to read once more to learn which extended key it was.
TEST(ReadKey, GivesOneCodePerCallAndExtendedKeysInTwo) {
  Harness h(Harness::Screen::Closed);
  h.console.Type("H\r");
  h.console.TypeExtended(kScanDown);
  h.console.Type("\x1b");
  std::vector<int> codes;
  for (int i = 0; i < 5; ++i) codes.push_back(ReadKey());
  EXPECT_EQ(codes, (std::vector<int>{72, 13, 0, 80, 27}));
  // With the script used up, a sixth read throws instead of blocking, so a test that reads too far
  // fails and does not hang.
  EXPECT_THROW(ReadKey(), KeyScriptEnded);
}

TEST(ReadKey, TheSecondCodeWaitsForTheNextRead) {
  Harness h(Harness::Screen::Closed);
  h.console.TypeExtended(kScanUp);
  int waits = 0;
  // The hook counts how often a read has to wait for a key; the pending half of an extended key
  // must not add to that count.
  h.console.onKeyWait = [&] { ++waits; };
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), kScanUp);  // no wait: the code was already there
  EXPECT_EQ(waits, 1);
}

TEST(TypeAhead, HoldsFifteenKeystrokesAndDropsTheRest) {
  KeyBuffer buffer;
  // The letters run a to z and start again, so the first fifteen pushes are a to o. Reading back
  // exactly those shows that a full buffer refuses the newcomer and does not overwrite the oldest
  // keystroke.
  for (int i = 0; i < 40; ++i) buffer.Push(Keystroke{static_cast<uint8_t>('a' + i % 26), 0});
  EXPECT_EQ(buffer.Size(), 15);
  Keystroke key;
  std::string order;
  while (buffer.Pop(key)) order.push_back(static_cast<char>(key.code));
  EXPECT_EQ(order, "abcdefghijklmno");
  // The ring keeps its order across wrap-around.
  for (int round = 0; round < 3; ++round) {
    // Each round puts in ten and takes out ten. Thirty keystrokes through a buffer of fifteen must
    // cross the ring's end, yet each round has to come out as 0 to 9.
    for (int i = 0; i < 10; ++i) buffer.Push(Keystroke{static_cast<uint8_t>(i), 0});
    for (int i = 0; i < 10; ++i) {
      ASSERT_TRUE(buffer.Pop(key));
      ASSERT_EQ(key.code, i);
    }
  }
}

TEST(ReadKey, KeysTypedAheadAreReadInOrder) {
  Harness h(Harness::Screen::Closed);
  TypeAhead().Push(Keystroke{'1', 0});
  // A keystroke with code 0 carries its meaning in the second field, here 59 for F1, and is read
  // as two codes even when it comes from the buffer and not from the console.
  TypeAhead().Push(Keystroke{0, 59});
  TypeAhead().Push(Keystroke{'2', 0});
  EXPECT_EQ(ReadKey(), '1');
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 59);
  EXPECT_EQ(ReadKey(), '2');
}

TEST(Break, EndsTheProgramAtTheNextKeyReadWithExitCode255) {
  Harness h(Harness::Screen::Closed);
  h.console.Type("a");
  // The hook is a lambda without captures, so it can only reach a variable with static storage.
  // The flag is set back below because a static keeps its value if the test runs again in the same
  // process.
  static bool hookRan;
  hookRan = false;
  ExitProc = [] { hookRan = true; };
  RequestBreak();
  Delay(100);  // a pause does not end the program
  EXPECT_EQ(ExitCodeOf([] { ReadKey(); }), kBreakExitCode);
  EXPECT_TRUE(hookRan);
  EXPECT_EQ(h.console.KeysLeft(), 1u);  // no code was read
}

// The first read leaves 80 pending. The break is looked at before that pending code, so the second
// read ends the program and does not return 80.
TEST(Break, ComesBeforeAHalfReadExtendedKey) {
  Harness h(Harness::Screen::Closed);
  h.console.TypeExtended(kScanDown);
  EXPECT_EQ(ReadKey(), 0);
  RequestBreak();
  EXPECT_EQ(ExitCodeOf([] { ReadKey(); }), kBreakExitCode);
}

TEST(Break, WakesAReadThatIsWaiting) {
  Harness h(Harness::Screen::Closed);
  // The break arrives from inside the wait itself. Although "x" is ready in the script, the read
  // must check for a break again after waiting and not hand out the key.
  h.console.onKeyWait = [] { RequestBreak(); };
  h.console.Type("x");
  EXPECT_EQ(ExitCodeOf([] { ReadKey(); }), kBreakExitCode);
}

TEST(DelayAndRandom, PausesCountInVirtualTime) {
  Harness h(Harness::Screen::Closed);
  Delay(0);
  // A pause of zero never reaches the console; the two later ones do, and add up to 2 + 2800 =
  // 2802 ms without the test really waiting.
  EXPECT_EQ(h.console.pauseCount, 0u);
  Delay(2);
  Delay(2800);
  EXPECT_EQ(h.console.elapsedMs, 2802u);
  EXPECT_EQ(h.console.pauseCount, 2u);
}

TEST(DelayAndRandom, RandomStaysInRangeAndRandomizeFollowsTheTimeOfDay) {
  Harness h(Harness::Screen::Closed);
  std::vector<int> seen(100);
  Randomize();
  std::vector<int> first;
  for (int i = 0; i < 5000; ++i) {
    int r = Random(100);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 100);
    ++seen[static_cast<size_t>(r)];
    if (i < 20) first.push_back(r);
  }
  // 5000 draws over 100 values average 50 each, so a floor of 10 leaves wide room for chance while
  // still catching a value that hardly comes up.
  for (int count : seen) EXPECT_GT(count, 10);  // every value comes up
  Randomize();
  // The harness's time of day has not moved since the first Randomize, so the same seed gives the
  // same twenty numbers again. One hundredth of a second more, below, is enough to change the
  // sequence.
  for (int expected : first) EXPECT_EQ(Random(100), expected);
  h.console.timeOfDay.hundredths += 1;
  Randomize();
  std::vector<int> other;
  for (int i = 0; i < 20; ++i) other.push_back(Random(100));
  EXPECT_NE(other, first);
  EXPECT_EQ(Random(0), 0);
}

TEST(ExitHooks, RunNewestFirstAndEachHandsOnToItsPredecessor) {
  Harness h(Harness::Screen::Closed);
  static std::string trail;
  static ExitHook savedByFirst, savedBySecond;
  trail.clear();
  savedByFirst = ExitProc;
  ExitProc = [] {
    trail += "first;";
    // Putting the saved hook back into ExitProc is what makes the chain go on. If the second hook
    // left this step out, the trail would lack "first;".
    ExitProc = savedByFirst;
  };
  savedBySecond = ExitProc;
  ExitProc = [] {
    trail += "second;";
    ExitProc = savedBySecond;
  };
  EXPECT_EQ(ExitCodeOf([] { Halt(7); }), 7);
  EXPECT_EQ(trail, "second;first;");
}

TEST(ExitHooks, ARunTimeErrorIsReportedAndBecomesTheExitCode) {
  Harness h(Harness::Screen::Closed);
  testing::internal::CaptureStdout();
  // The error number itself comes back as the exit code, and the captured output must be the
  // message line and nothing else.
  EXPECT_EQ(ExitCodeOf([] { RunError(100); }), 100);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Runtime error 100\n");
}

}  // namespace
