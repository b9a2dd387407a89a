// The console core's rules, over a virtual clock and a script of events: key presses as
// PC keystrokes, the type-ahead buffer, breaks at every kind of wait, the Pause key's
// freeze, the pace of a chain of pauses, and when the screen is shown.

#include "platform/console/console_core.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/keys/browser_key_codes.h"
#include "platform/keys/hid_usages.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/harness.h"
#include "tests/platform/console_fakes.h"

namespace {

constexpr Micros Ms(int64_t ms) { return ms * 1000; }
constexpr Micros kFrame = 16667;

using Codes = std::vector<std::pair<int, int>>;  // (code, scan) of each keystroke

int ExitCodeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

class ConsoleCoreTest : public testing::Test {
 protected:
  explicit ConsoleCoreTest(Harness::Screen screen = Harness::Screen::Closed) : h(screen) {}
  Harness h;
  VirtualClock clock;
  ScriptedEvents events{clock};
  RecordingPresenter presenter{clock};
  ConsoleCore core{clock, events, presenter};

  Codes TakeTypedAhead() {
    Codes codes;
    Keystroke key;
    while (core.TypeAhead().Pop(key)) codes.emplace_back(key.code, key.scan);
    return codes;
  }
};

TEST_F(ConsoleCoreTest, KeyPressesAndTextBecomeKeystrokes) {
  struct Case {
    const char* name;
    std::vector<ConsoleEvent> events;
    Codes typed;
    bool breaks = false;
    int toggles = 0;
  } cases[] = {
      {"an arrow", {KeyDown(hid::kUp)}, {{0, 72}}},
      {"a letter, by its text", {KeyDown(hid::kA + 7, 'h'), Text("h")}, {{'h', 0}}},
      {"a shifted letter", {KeyDown(hid::kA + 7, 'h', kModLeftShift), Text("H", kModLeftShift)}, {{72, 0}}},
      {"Ctrl with a letter", {KeyDown(hid::kA, 'a', kModLeftCtrl)}, {{1, 0}}},
      {"Alt with a letter", {KeyDown(hid::kA + 23, 'x', kModLeftAlt)}, {{0, 45}}},
      {"AltGr types its character",
       {KeyDown(hid::kA + 4, 'e', kModRightAlt), Text("\xc3\xa9", kModRightAlt)},
       {{0xe9, 0}}},
      {"text of two characters", {Text("ab")}, {{'a', 0}, {'b', 0}}},
      {"a character beyond one byte", {Text("\xc4\x83")}, {{'?', 0}}},
      {"a malformed byte", {Text("\xff")}, {{'?', 0}}},
      {"a cut sequence", {Text("\xe2\x82")}, {{'?', 0}}},
      {"a lone Shift", {KeyDown(hid::kLeftShift, 0, kModLeftShift)}, {}},
      {"Alt+Enter toggles full screen", {KeyDown(hid::kReturn, '\r', kModLeftAlt)}, {}, false, 1},
      {"Alt+Enter held toggles once",
       {KeyDown(hid::kKpEnter, '\r', kModRightAlt), KeyDown(hid::kKpEnter, '\r', kModRightAlt, true)},
       {},
       false,
       1},
      {"F11 toggles full screen", {KeyDown(hid::kF11)}, {}, false, 1},
      {"Shift+F11 stays a key", {KeyDown(hid::kF11, 0, kModLeftShift)}, {{0, 135}}},
      {"Ctrl+Pause breaks", {KeyDown(hid::kPause, 0, kModLeftCtrl)}, {}, true},
      {"Ctrl+ScrollLock breaks", {KeyDown(hid::kScrollLock, 0, kModRightCtrl)}, {}, true},
      {"Ctrl+C breaks, by the layout's letter", {KeyDown(hid::kA + 8, 'c', kModLeftCtrl)}, {}, true},
      {"Ctrl+C's place on another layout is no break", {KeyDown(hid::kA + 2, 'j', kModLeftCtrl)}, {{10, 0}}},
      {"a key named by a browser", {KeyDown(UsageOfBrowserKeyCode("ArrowDown"))}, {{0, 80}}},
  };
  for (const Case& c : cases) {
    ResetKeyboard();
    core.TypeAhead().Clear();
    presenter.toggles = 0;
    for (const ConsoleEvent& event : c.events) events.At(clock.now, event);
    // F2 after each case's keys ends the key wait whatever they typed (F1 is the help's).
    events.At(clock.now, KeyDown(hid::kF1 + 1));
    core.WaitForKeystroke();
    Codes typed = c.typed;
    typed.emplace_back(0, 60);
    EXPECT_EQ(TakeTypedAhead(), typed) << c.name;
    EXPECT_EQ(BreakRequested(), c.breaks) << c.name;
    EXPECT_EQ(presenter.toggles, c.toggles) << c.name;
    EXPECT_FALSE(core.Frozen()) << c.name;
  }
}

TEST_F(ConsoleCoreTest, TheSixteenthKeyTypedAheadIsDropped) {
  // Sixteen keys that arrive at once, at a key wait.
  for (int i = 0; i < 16; ++i) events.At(Ms(5), Text(std::string(1, static_cast<char>('a' + i))));
  core.WaitForKeystroke();
  Codes typed = TakeTypedAhead();
  ASSERT_EQ(typed.size(), 15u);
  EXPECT_EQ(typed.back(), std::make_pair(int{'o'}, 0));
}

TEST_F(ConsoleCoreTest, TheBreakKeysBreakAtEveryKindOfWait) {
  enum class Wait { Pause, KeyWait, Frozen };
  const ConsoleEvent breakKeys[] = {
      KeyDown(hid::kPause, 0, kModLeftCtrl),
      KeyDown(hid::kScrollLock, 0, kModLeftCtrl),
      KeyDown(hid::kA + 2, 'c', kModRightCtrl),
  };
  struct Case {
    const char* name;
    Wait wait;
    Micros endsAt;  // a break shortens no pause; it ends a key wait and a freeze
  } cases[] = {
      {"pause", Wait::Pause, Ms(100)},
      {"key wait", Wait::KeyWait, Ms(48)},
      {"frozen in a pause", Wait::Frozen, Ms(100 + 48 - 20)},
  };
  for (const Case& c : cases) {
    for (const ConsoleEvent& breakKey : breakKeys) {
      ResetKeyboard();
      core.TypeAhead().Clear();
      clock.now = 0;
      if (c.wait == Wait::Frozen) events.At(Ms(20), KeyDown(hid::kPause));
      events.At(Ms(48), breakKey);
      if (c.wait == Wait::KeyWait)
        core.WaitForKeystroke();
      else
        core.Pause(100);
      EXPECT_TRUE(BreakRequested()) << c.name;
      EXPECT_FALSE(core.Frozen()) << c.name;
      EXPECT_EQ(clock.now, c.endsAt) << c.name;
      EXPECT_TRUE(core.TypeAhead().Empty()) << c.name;
      EXPECT_EQ(ExitCodeOf([] { ReadKey(); }), kBreakExitCode) << c.name;
      ASSERT_TRUE(events.Empty()) << c.name;
    }
  }
}

TEST_F(ConsoleCoreTest, HoldingPauseStaysFrozenUntilANewKeyWhichIsSwallowedWithItsText) {
  events.At(Ms(20), KeyDown(hid::kPause));
  for (Micros t = Ms(520); t < Ms(3000); t += Ms(32)) events.At(t, KeyDown(hid::kPause, 0, 0, true));
  events.At(Ms(3100), KeyDown(hid::kLeftShift, 0, kModLeftShift));  // a modifier ends nothing
  events.At(Ms(3200), KeyDown(hid::kA, 'a', kModLeftShift));
  events.At(Ms(3200), Text("A", kModLeftShift));
  events.At(Ms(3232), KeyDown(hid::kPause, 0, 0, true));  // still held: no new freeze
  events.At(Ms(3300), KeyDown(hid::kA + 1, 'b'));
  events.At(Ms(3300), Text("b"));
  events.At(Ms(3400), KeyDown(hid::kA + 3, 'd'));
  events.At(Ms(3400), Text("d"));
  core.Pause(100);
  // 100 ms of the pause's own, besides the 3180 ms frozen.
  EXPECT_EQ(clock.now, Ms(3280));
  EXPECT_FALSE(core.Frozen());
  EXPECT_EQ(TakeTypedAhead(), Codes{});
  // A key pressed during the next pause is a stray key of the animation's: dropped; the
  // next key wait takes only the key pressed while it waits.
  core.Pause(100);
  EXPECT_FALSE(core.Frozen());
  EXPECT_EQ(TakeTypedAhead(), Codes{});
  core.WaitForKeystroke();
  EXPECT_EQ(TakeTypedAhead(), (Codes{{'d', 0}}));
}

TEST_F(ConsoleCoreTest, PauseAtAKeyWaitFreezesItAndTheKeyThatEndsTheFreezeIsNoKeystroke) {
  events.At(Ms(8), KeyDown(hid::kPause));
  events.At(Ms(500), KeyDown(hid::kDown));
  events.At(Ms(600), KeyDown(hid::kA + 25, 'z'));
  events.At(Ms(600), Text("z"));
  core.WaitForKeystroke();
  EXPECT_EQ(clock.now, Ms(600));
  EXPECT_EQ(TakeTypedAhead(), (Codes{{'z', 0}}));
}

TEST_F(ConsoleCoreTest, AQuitEndsTheProgramWhereverItWaits) {
  events.At(Ms(4), Quit(0));
  EXPECT_EQ(ExitCodeOf([&] { core.Pause(100); }), 0);
  events.At(Ms(200), Quit(143));
  EXPECT_EQ(ExitCodeOf([&] { core.WaitForKeystroke(); }), 143);
  events.At(Ms(250), KeyDown(hid::kPause));
  events.At(Ms(900), Quit(143));
  EXPECT_EQ(ExitCodeOf([&] { core.Pause(100); }), 143);
}

TEST(PausePace, LatePausesAndTheWorkBetweenThemAreRepaidByTheFollowingOnesAtMostHalfEach) {
  struct Step {
    const char* name;
    Micros gapBefore;  // since the last pause ended
    uint16_t ms;
    Micros late;  // how late the pause ends past its deadline
    Micros length, debtAfter;
  } steps[] = {
      {"the first pause", Ms(1000), 2, 3000, 5000, 3000},
      {"repays half its time", 0, 2, 0, 1000, 2000},
      {"the work between two pauses is owed too", 100, 2, 0, 1000, 1100},
      {"the last of the debt", 0, 10, 0, 8900, 0},
      {"a long late wake-up", 0, 2, Ms(200), 2000 + Ms(200), kMaxDebt},
      {"the debt is capped", 0, 2, 0, 1000, kMaxDebt - 1000},
      {"a gap over 50 ms ends the animation", kSameAnimationGap + 1, 2, 0, 2000, 0},
      {"late again", 0, 4, 700, 4700, 700},
      {"a gap of 50 ms keeps it, owed up to the cap", kSameAnimationGap, 4, 0, 2000, kMaxDebt - 2000},
      {"a gap over 50 ms forgets it", kSameAnimationGap + 1, 2, 500, 2500, 500},
  };
  PausePace pace;
  Micros now = 0;
  for (const Step& s : steps) {
    now += s.gapBefore;
    Micros deadline = pace.Begin(now, s.ms);
    Micros end = deadline + s.late;
    pace.End(end, deadline);
    EXPECT_EQ(end - now, s.length) << s.name;
    EXPECT_EQ(pace.Debt(), s.debtAfter) << s.name;
    now = end;
  }
  pace.StartsAt(now);  // a key wait ended
  EXPECT_EQ(pace.Debt(), 0);
}

TEST(PausePace, TheWorkSinceTheKeyThatBeganAnAnimationIsOwedToItsFirstPauses) {
  struct Case {
    const char* name;
    Micros work;  // from the key wait's end to the first pause
    uint16_t ms;
    Micros length, debtAfter;
  } cases[] = {
      {"nothing to do", 0, 2800, Ms(2800), 0},
      {"counting the moves", Ms(35), 2800, Ms(2765), 0},
      {"more than a gap, up to the cap", Ms(80), 200, Ms(150), 0},
      {"more than half the pause", Ms(30), 40, Ms(20), Ms(10)},
  };
  for (const Case& c : cases) {
    PausePace pace;
    pace.Begin(0, 5);
    pace.End(Ms(4), Ms(5) - 1000);  // owed from before the key wait, and forgotten
    pace.StartsAt(Ms(900));
    Micros start = Ms(900) + c.work;
    Micros deadline = pace.Begin(start, c.ms);
    pace.End(deadline, deadline);
    EXPECT_EQ(deadline - start, c.length) << c.name;
    EXPECT_EQ(pace.Debt(), c.debtAfter) << c.name;
  }
}

TEST_F(ConsoleCoreTest, AnAnimationKeepsItsPaceOverLateWakeUpsAndItsWorkButAKeyWaitForgetsTheDebt) {
  std::vector<Micros> lengths;
  auto pause = [&](uint16_t ms) {
    Micros start = clock.now;
    core.Pause(ms);
    lengths.push_back(clock.now - start);
  };
  clock.lateBy = 3000;
  pause(2);
  clock.lateBy = 0;
  for (int i = 0; i < 4; ++i) pause(2);
  // The late wake-up comes from a sleep that aims 120 us early, to spin the rest.
  EXPECT_EQ(lengths, (std::vector<Micros>{4880, 1000, 1000, 1120, 2000}));
  EXPECT_EQ(core.Pace().Debt(), 0);

  clock.lateBy = 3000;
  pause(2);
  clock.lateBy = 0;
  events.At(clock.now + Ms(10), Text("k"));
  core.WaitForKeystroke();
  TakeTypedAhead();
  pause(2);
  EXPECT_EQ(lengths.back(), 2000);

  // The work a key begins before its animation's first pause, and between two of its pauses,
  // is made good too: the animation lasts the sum of its pauses.
  events.At(clock.now + Ms(10), Text("k"));
  core.WaitForKeystroke();
  TakeTypedAhead();
  clock.now += Ms(3);
  pause(10);
  EXPECT_EQ(lengths.back(), Ms(7));
  clock.now += 600;
  pause(4);
  EXPECT_EQ(lengths.back(), 3400);
}

TEST_F(ConsoleCoreTest, FrozenTimeIsNoPartOfThePausesPace) {
  core.Pause(2);
  events.At(clock.now, KeyDown(hid::kPause));
  events.At(clock.now + Ms(700), KeyDown(hid::kSpace, ' '));
  Micros start = clock.now;
  core.Pause(2);
  EXPECT_EQ(clock.now - start, Ms(702));  // the pause's 2 ms, besides the 700 ms frozen
  EXPECT_EQ(core.Pace().Debt(), 0);
}

class ConsoleCoreScreenTest : public ConsoleCoreTest {
 protected:
  ConsoleCoreScreenTest() : ConsoleCoreTest(Harness::Screen::Open) {
    clock.now = Ms(1000);
    core.ScreenOpened(kFrame);
  }
};

TEST_F(ConsoleCoreScreenTest, TheScreenIsShownAtMostOnceAFrameAndOnlyTheBoxThatChanged) {
  const ScreenBox whole{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  core.Pause(2);
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0].box, whole);
  EXPECT_TRUE(presenter.shown[0].wholeScreen);

  SetColor(14);
  Line(10, 20, 30, 20);
  core.Pause(2);  // within the frame shown last: not yet
  EXPECT_EQ(presenter.shown.size(), 1u);
  Line(300, 400, 300, 410);
  core.Pause(20);
  ASSERT_EQ(presenter.shown.size(), 2u);
  EXPECT_EQ(presenter.shown[1].box, (ScreenBox{10, 20, 300, 410}));
  EXPECT_FALSE(presenter.shown[1].wholeScreen);
  EXPECT_GE(presenter.shown[1].at - presenter.shown[0].at, kFrame);

  core.Pause(100);  // nothing drawn: nothing shown
  EXPECT_EQ(presenter.shown.size(), 2u);

  events.At(clock.now + Ms(5), WindowChanged());
  core.Pause(40);
  ASSERT_EQ(presenter.shown.size(), 3u);
  EXPECT_EQ(presenter.shown[2].box, whole);
  EXPECT_TRUE(presenter.shown[2].wholeScreen);
}

TEST_F(ConsoleCoreScreenTest, AnAnimationIsShownOnceAFrameWhateverItsSteps) {
  presenter.cost = 300;
  core.Pause(2);
  for (int k = 0; k < 1000; ++k) {
    core.Pause(2);
    Line(80, 200 - k % 100, 90, 200 - k % 100);
  }
  ASSERT_GT(presenter.shown.size(), 100u);
  for (size_t i = 1; i < presenter.shown.size(); ++i) {
    ASSERT_GE(presenter.shown[i].at - presenter.shown[i - 1].at, kFrame) << i;
    ASSERT_FALSE(presenter.shown[i].wholeScreen) << i;
    ASSERT_GE(presenter.shown[i].box.x1, 80) << i;
    ASSERT_LE(presenter.shown[i].box.x2, 90) << i;
  }
  // Showing took time, which the following pauses made good.
  EXPECT_LE(clock.now - Ms(1000), Ms(2) * 1001 + kMaxDebt);
}

TEST_F(ConsoleCoreScreenTest, KeyWaitsAndFreezesShowTheScreenToo) {
  core.Pause(2);
  Line(0, 0, 5, 0);
  events.At(clock.now + Ms(100), Text("x"));
  core.WaitForKeystroke();
  ASSERT_EQ(presenter.shown.size(), 2u);
  EXPECT_EQ(presenter.shown[1].box, (ScreenBox{0, 0, 5, 0}));
  TakeTypedAhead();

  events.At(clock.now, KeyDown(hid::kPause));
  events.At(clock.now + Ms(100), WindowChanged());
  events.At(clock.now + Ms(200), KeyDown(hid::kEscape));
  core.Pause(2);
  ASSERT_EQ(presenter.shown.size(), 3u);
  EXPECT_TRUE(presenter.shown[2].wholeScreen);
  EXPECT_TRUE(core.TypeAhead().Empty());
}

TEST_F(ConsoleCoreScreenTest, WhatAPresenterCouldNotShowIsShownWholeNextTime) {
  core.Pause(2);
  Line(0, 0, 5, 0);
  presenter.refuse = true;
  core.Pause(20);
  presenter.refuse = false;
  core.Pause(20);
  ASSERT_EQ(presenter.shown.size(), 2u);
  EXPECT_TRUE(presenter.shown[1].wholeScreen);
  core.ScreenClosed();
  Line(0, 0, 5, 0);
  core.Pause(40);
  EXPECT_EQ(presenter.shown.size(), 2u);  // no screen, nothing shown
}

// A virtual clock that counts how the core waits on it.
class CountingClock final : public ConsoleClock {
 public:
  explicit CountingClock(VirtualClock& clock) : clock_(clock) {}
  int sleeps = 0, spins = 0, frameSleeps = 0;
  Micros Now() override { return clock_.Now(); }
  void SleepUntil(Micros when) override {
    ++sleeps;
    clock_.SleepUntil(when);
  }
  void SpinUntil(Micros when) override {
    ++spins;
    clock_.SpinUntil(when);
  }
  void SleepUntilFrame(Micros when) override {
    ++frameSleeps;
    clock_.SleepUntil(when);
  }

 private:
  VirtualClock& clock_;
};

TEST_F(ConsoleCoreScreenTest, PausesRunAheadToTheNextFrameWhichShowsTheMomentThePaceGives) {
  CountingClock counting(clock);
  ConsoleCore ahead(counting, events, presenter);
  ahead.ScreenOpened(kFrame);
  const Micros start = clock.now;
  constexpr int kSteps = 300;  // 600 ms of 2 ms steps, each drawing a line
  for (int k = 0; k < kSteps; ++k) {
    size_t shownBefore = presenter.shown.size();
    Line(80, 200 - k % 100, 90, 200 - k % 100);
    ahead.Pause(2);
    // What is shown during a step's pause is shown at a moment of that pause, by the
    // nominal pace: every step before it has ended, and this one has not.
    for (size_t i = shownBefore; i < presenter.shown.size(); ++i) {
      ASSERT_GE(presenter.shown[i].at, start + Ms(2) * k) << k;
      ASSERT_LE(presenter.shown[i].at, start + Ms(2) * (k + 1)) << k;
    }
  }
  // The program slept once a frame, never spun, and the chain of deadlines is exact: the
  // clock is at most a frame behind the program's 600 ms.
  EXPECT_LE(clock.now - start, Ms(2) * kSteps);
  EXPECT_GT(clock.now - start, Ms(2) * kSteps - kFrame);
  EXPECT_EQ(counting.spins, 0);
  EXPECT_EQ(counting.sleeps, 0);
  EXPECT_NEAR(counting.frameSleeps, Ms(2) * kSteps / kFrame, 1);
  EXPECT_NEAR(static_cast<double>(presenter.shown.size()), 1 + Ms(2) * kSteps / kFrame, 1);
  EXPECT_EQ(ahead.Pace().Debt(), 0);
}

TEST_F(ConsoleCoreScreenTest, AKeyWaitAfterAPauseThatRanAheadBeginsWhenThatPauseWouldHaveEnded) {
  const Micros start = clock.now;
  core.Pause(2);
  core.Pause(3);  // both end before the next frame: at once
  EXPECT_EQ(clock.now, start);
  core.TypeAhead().Push(Keystroke{'k', 0});  // typed ahead: the wait still begins on time
  core.WaitForKeystroke();
  EXPECT_EQ(clock.now, start + Ms(5));
  TakeTypedAhead();
}

TEST_F(ConsoleCoreScreenTest, AKeyWaitAndAFreezeWaitForAnEventWithNoTimeoutOnceAllIsShown) {
  core.Pause(2);     // ends at once, before the next frame
  Line(0, 0, 5, 0);  // not yet shown: the wait ends at the frame that shows it
  events.At(clock.now + Ms(100), Text("x"));
  core.WaitForKeystroke();
  EXPECT_EQ(presenter.shown.size(), 2u);
  // The key wait begins when the pause would have ended, then waits for the frame, then
  // for the key.
  EXPECT_EQ(events.timeouts,
            (std::vector<Micros>{Ms(2) - ConsoleCore::kEventWaitMicros / 2, kFrame - Ms(2), kNoTimeout}));
  TakeTypedAhead();

  events.timeouts.clear();
  events.At(clock.now, KeyDown(hid::kPause));
  events.At(clock.now + Ms(5000), KeyDown(hid::kA, 'a'));
  core.Pause(2);
  ASSERT_FALSE(events.timeouts.empty());
  EXPECT_EQ(events.timeouts.front(), kNoTimeout);  // frozen

  // A long pause with nothing to show waits for events too, until a little before its end.
  events.timeouts.clear();
  Micros before = clock.now;
  core.Pause(2800);
  EXPECT_EQ(events.timeouts, (std::vector<Micros>{Ms(2800) - ConsoleCore::kEventWaitMicros / 2}));
  EXPECT_EQ(clock.now - before, Ms(2800));
}

}  // namespace
