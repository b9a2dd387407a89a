// The teacher's controls in the console core, over a virtual clock and a script of events:
// which key is which control, what each does inside a pause and at a key wait, the step
// to the next move mark, Esc only where an animation may be left, and the status the
// presenter is told.

#include "platform/keys/control_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/console/animation_leave.h"
#include "platform/console/console_core.h"
#include "platform/console/control_status.h"
#include "platform/keys/hid_usages.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_music_kit.h"
#include "tests/platform/console_fakes.h"

namespace {

constexpr Micros Ms(int64_t ms) { return ms * 1000; }

using Codes = std::vector<std::pair<int, int>>;

TEST(ControlKeys, EachControlByItsKey) {
  struct Case {
    const char* name;
    KeyPress key;
    Control control;
  } cases[] = {
      {"Pause", {hid::kPause, 0, 0, false}, Control::FreezeOrStep},
      {"Space", {hid::kSpace, ' ', 0, false}, Control::FreezeOrStep},
      {"Ctrl+Pause is a break", {hid::kPause, 0, kModLeftCtrl, false}, Control::None},
      {"Esc", {hid::kEscape, 27, 0, false}, Control::Leave},
      {"Alt+Esc keeps its code", {hid::kEscape, 27, kModLeftAlt, false}, Control::None},
      {"=", {hid::kEquals, '=', 0, false}, Control::Faster},
      {"Shift+=", {hid::kEquals, '=', kModRightShift, false}, Control::Faster},
      {"a layout's own + key", {hid::kRightBracket, '+', 0, false}, Control::Faster},
      {"the keypad's +", {hid::kKpPlus, '+', kModNumLock, false}, Control::Faster},
      {"-", {hid::kMinus, '-', 0, false}, Control::Slower},
      {"the keypad's -", {hid::kKpMinus, '-', 0, false}, Control::Slower},
      {"Ctrl+-", {hid::kMinus, '-', kModRightCtrl, false}, Control::PanelSmaller},
      {"Ctrl and the keypad's -", {hid::kKpMinus, '-', kModLeftCtrl, false}, Control::PanelSmaller},
      {"Ctrl+=", {hid::kEquals, '=', kModLeftCtrl, false}, Control::PanelLarger},
      {"Ctrl+Shift+=, Ctrl and + on a US keyboard",
       {hid::kEquals, '=', kModLeftCtrl | kModLeftShift, false},
       Control::PanelLarger},
      {"Ctrl and a layout's own + key",
       {hid::kRightBracket, '+', kModRightCtrl, false},
       Control::PanelLarger},
      {"Ctrl and the keypad's +",
       {hid::kKpPlus, '+', kModLeftCtrl | kModNumLock, false},
       Control::PanelLarger},
      {"Ctrl+Alt+- keeps its code", {hid::kMinus, '-', kModLeftCtrl | kModLeftAlt, false}, Control::None},
      {"Alt+- keeps its code", {hid::kMinus, '-', kModLeftAlt, false}, Control::None},
      {"m", {hid::kA + 12, 'm', 0, false}, Control::Mute},
      {"Shift+M", {hid::kA + 12, 'm', kModLeftShift, false}, Control::Mute},
      {"M where a layout puts it", {hid::kSemicolon, 'm', 0, false}, Control::Mute},
      {"Alt+M keeps its code", {hid::kA + 12, 'm', kModLeftAlt, false}, Control::None},
      {"c", {hid::kA + 2, 'c', 0, false}, Control::LessonPanel},
      {"Shift+C", {hid::kA + 2, 'c', kModLeftShift, false}, Control::LessonPanel},
      {"Ctrl+C is a break", {hid::kA + 2, 'c', kModLeftCtrl, false}, Control::None},
      {"l", {hid::kA + 11, 'l', 0, false}, Control::Listing},
      {"Shift+L", {hid::kA + 11, 'l', kModRightShift, false}, Control::Listing},
      {"L where a layout puts it", {hid::kA + 20, 'l', 0, false}, Control::Listing},
      {"Ctrl+L keeps its code", {hid::kA + 11, 'l', kModLeftCtrl, false}, Control::None},
      {"F9", {hid::kF1 + 8, 0, 0, false}, Control::WriteGif},
      {"Shift+F9 keeps its code", {hid::kF1 + 8, 0, kModLeftShift, false}, Control::None},
      {"F10", {hid::kF10, 0, 0, false}, Control::SavePicture},
      {"Print Screen", {hid::kPrintScreen, 0, 0, false}, Control::SavePicture},
      {"Shift+Print Screen", {hid::kPrintScreen, 0, kModRightShift, false}, Control::SavePicture},
      {"Shift+F10 keeps its code", {hid::kF10, 0, kModLeftShift, false}, Control::None},
      {"Alt+Print Screen keeps its code", {hid::kPrintScreen, 0, kModLeftAlt, false}, Control::None},
      {"a letter", {hid::kA, 'a', 0, false}, Control::None},
      {"Enter", {hid::kReturn, '\r', 0, false}, Control::None},
  };
  for (const Case& c : cases) EXPECT_EQ(ControlOfKey(c.key), c.control) << c.name;
}

TEST(ControlStatus, NamesWhatDiffersFromTheStart) {
  PauseSpeed x2, x8, quarter;
  x2.Faster();
  for (int i = 0; i < 5; ++i) x8.Faster();
  quarter.Slower();
  quarter.Slower();
  EXPECT_EQ(ControlStatus(false, PauseSpeed{}, false), "");
  EXPECT_EQ(ControlStatus(true, PauseSpeed{}, false), "oprit");
  EXPECT_EQ(ControlStatus(false, x2, false), "viteza x2");
  EXPECT_EQ(ControlStatus(false, x8, false), "viteza x8");
  EXPECT_EQ(ControlStatus(false, quarter, true), "viteza x1/4, fara muzica");
  EXPECT_EQ(ControlStatus(true, x2, true), "oprit, viteza x2, fara muzica");
}

class ControlsInTheCore : public testing::Test {
 protected:
  ControlsInTheCore() { UseMusicKit(kit); }
  Harness h{Harness::Screen::Closed};
  RecordingMusicKit kit;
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

  void PressAt(Micros when, const KeyStrokeEvents& press) {
    for (const ConsoleEvent& event : press) events.At(when, event);
  }
};

TEST_F(ControlsInTheCore, InAPauseOnlyTheControlsActAndEveryOtherKeyIsDropped) {
  PressAt(Ms(10), PressOfLetter('q'));
  PressAt(Ms(20), {KeyDown(hid::kDown)});
  PressAt(Ms(30), PressOfPlus());
  PressAt(Ms(40), PressOfMute());
  PressAt(Ms(50), PressOfEsc());  // no demonstration to leave: a stray key
  core.Pause(100);
  EXPECT_EQ(clock.now, Ms(100));  // the pace changes from the next pause on
  EXPECT_EQ(TakeTypedAhead(), Codes{});
  EXPECT_EQ(kit.calls, std::vector<std::string>{"SetMuted 1"});
  EXPECT_EQ(presenter.statuses, (std::vector<std::string>{"viteza x2", "viteza x2, fara muzica"}));
  core.Pause(100);
  EXPECT_EQ(clock.now, Ms(150));
}

TEST_F(ControlsInTheCore, AtAKeyWaitTheKeysKeepTheirMeaningButPaceAndMusic) {
  PressAt(Ms(10), PressOfMinus());
  PressAt(Ms(10), PressOfMute());
  PressAt(Ms(10), {KeyDown(hid::kKpPlus, '+'), Text("+")});
  PressAt(Ms(10), PressOfSpace());
  PressAt(Ms(10), PressOfEsc());
  PressAt(Ms(10), PressOfLetter('q'));
  core.WaitForKeystroke();
  EXPECT_EQ(TakeTypedAhead(), (Codes{{' ', 0}, {27, 0}, {'q', 0}}));
  EXPECT_FALSE(core.Frozen());
  EXPECT_TRUE(core.Speed().Nominal());
  EXPECT_TRUE(core.Muted());
  EXPECT_EQ(presenter.statuses,
            (std::vector<std::string>{"viteza x1/2", "viteza x1/2, fara muzica", "fara muzica"}));
}

// A presenter that outlives a run, as the page's title does, hears at once what a new run
// has in force: the defaults, though the run before ended muted at another pace.
TEST_F(ControlsInTheCore, AScreenThatOpensIsToldWhatIsInForceTheDefaultsAtAStart) {
  core.ScreenOpened(16667);
  EXPECT_EQ(presenter.statuses, std::vector<std::string>{""});
  PressAt(0, PressOfMute());
  PressAt(0, PressOfPlus());
  core.Pause(10);
  core.ScreenClosed();
  core.ScreenOpened(16667);  // the same run's screen again: what is in force still
  EXPECT_EQ(presenter.statuses.back(), "viteza x2, fara muzica");

  ConsoleCore nextRun{clock, events, presenter};
  nextRun.ScreenOpened(16667);
  EXPECT_EQ(presenter.statuses.back(), "");
}

// C shows and hides the lesson panel at any time, like M, and the program never sees it;
// the whole picture is shown again, laid out with the panel or without it.
TEST_F(ControlsInTheCore, CTogglesTheLessonPanelAndNeverReachesTheProgram) {
  core.ScreenOpened(Ms(16));
  PressAt(Ms(10), {KeyDown(hid::kA + 2, 'c'), Text("c")});
  PressAt(Ms(10), PressOfLetter('q'));
  PressAt(Ms(30), {KeyDown(hid::kA + 2, 'c', kModLeftShift), Text("C", kModLeftShift)});
  core.Pause(100);
  EXPECT_EQ(presenter.panelToggles, 2);
  const auto wholes = std::count_if(presenter.shown.begin(), presenter.shown.end(),
                                    [](const RecordingPresenter::Showing& s) { return s.wholeScreen; });
  EXPECT_GE(wholes, 2);
  PressAt(Ms(200), {KeyDown(hid::kA + 2, 'c'), Text("c")});
  PressAt(Ms(200), PressOfLetter('q'));
  core.WaitForKeystroke();
  EXPECT_EQ(TakeTypedAhead(), (Codes{{'q', 0}}));
  EXPECT_EQ(presenter.panelToggles, 3);
}

// Ctrl and = and Ctrl and - make the panel's text a step larger or smaller, from step 0 to
// the largest, at any time, as C and L act at once; none of them reaches the program or
// changes the pace, and the notice says what the presenter says.
TEST_F(ControlsInTheCore, CtrlPlusAndMinusStepThePanelsTextAndLItsCodeNeverReachingTheProgram) {
  core.ScreenOpened(Ms(16));
  const KeyStrokeEvents larger = {KeyDown(hid::kEquals, '=', kModLeftCtrl)};
  const KeyStrokeEvents smaller = {KeyDown(hid::kMinus, '-', kModRightCtrl)};
  const KeyStrokeEvents listing = {KeyDown(hid::kA + 11, 'l'), Text("l")};
  PressAt(Ms(10), smaller);  // at step 0 already: it stays there
  for (int i = 0; i < 6; ++i) PressAt(Ms(20 + i), larger);
  PressAt(Ms(30), {KeyDown(hid::kEquals, '=', kModLeftCtrl, true)});  // held: one step a press
  PressAt(Ms(40), smaller);
  PressAt(Ms(50), listing);
  core.Pause(100);
  EXPECT_EQ(clock.now, Ms(100));  // the pace is as it was
  EXPECT_EQ(presenter.panelTextSteps, (std::vector<int>{0, 1, 2, 3, 4, 4, 4, 3}));
  EXPECT_EQ(core.PanelTextStep(), 3);
  EXPECT_EQ(presenter.listingToggles, 1);
  EXPECT_EQ(presenter.notices.back(), "pseudo cod");
  EXPECT_NE(std::find(presenter.notices.begin(), presenter.notices.end(), "text 3"), presenter.notices.end());
  EXPECT_EQ(presenter.statuses, std::vector<std::string>{""});  // neither the pace nor the music changed
  // The text's steps at a key wait too, and the keys typed between them come through alone;
  // L there is the letter it is, as "press any key" reads every key.
  PressAt(Ms(200), larger);
  PressAt(Ms(200), PressOfLetter('q'));
  PressAt(Ms(200), listing);
  PressAt(Ms(200), {KeyDown(hid::kA + 11, 'l', kModLeftShift), Text("L", kModLeftShift)});
  core.WaitForKeystroke();
  EXPECT_EQ(TakeTypedAhead(), (Codes{{'q', 0}, {'l', 0}, {'L', 0}}));
  EXPECT_EQ(core.PanelTextStep(), 4);
  EXPECT_EQ(presenter.listingToggles, 1);
  const auto wholes = std::count_if(presenter.shown.begin(), presenter.shown.end(),
                                    [](const RecordingPresenter::Showing& s) { return s.wholeScreen; });
  EXPECT_GE(wholes, 2);
}

TEST_F(ControlsInTheCore, SpaceFreezesAPauseAndAStepRunsToTheNextMoveMark) {
  PressAt(0, PressOfSpace());
  PressAt(Ms(500), PressOfSpace());  // frozen: a step
  PressAt(Ms(900), PressOfPlus());   // frozen at the mark: the pace, and still frozen
  PressAt(Ms(1500), PressOfPause());
  PressAt(Ms(1600), PressOfLetter('x'));
  core.Pause(4);
  EXPECT_EQ(clock.now, Ms(500 + 4));
  EXPECT_TRUE(core.Stepping());
  core.MarkMoveBegins();  // stops the step and stands frozen until the next press
  EXPECT_EQ(clock.now, Ms(1500));
  EXPECT_TRUE(core.Stepping());
  EXPECT_FALSE(core.Frozen());
  EXPECT_EQ(core.FrozenMicros(), Ms(500) + Ms(1500 - 504));
  core.WaitForKeystroke();  // a key wait ends the step: the next mark does not freeze
  EXPECT_FALSE(core.Stepping());
  EXPECT_EQ(TakeTypedAhead(), (Codes{{'x', 0}}));
  core.MarkMoveBegins();
  EXPECT_FALSE(core.Frozen());
  EXPECT_EQ(presenter.statuses,
            (std::vector<std::string>{"oprit", "", "oprit", "oprit, viteza x2", "viteza x2"}));
}

TEST_F(ControlsInTheCore, EscLeavesOnlyAnAnimationThatMayBeLeft) {
  PressAt(Ms(10), PressOfEsc());
  core.Pause(100);  // no LeavableAnimation: dropped
  EXPECT_EQ(clock.now, Ms(100));
  struct Case {
    const char* name;
    bool frozen;
  } cases[] = {{"running", false}, {"frozen", true}};
  for (const Case& c : cases) {
    LeavableAnimation leavable(core);
    Micros start = clock.now;
    if (c.frozen) PressAt(start + Ms(5), PressOfPause());
    PressAt(start + Ms(20), PressOfEsc());
    EXPECT_THROW(core.Pause(100), AnimationLeft) << c.name;
    EXPECT_EQ(clock.now, start + Ms(20)) << c.name;
    EXPECT_FALSE(core.Frozen()) << c.name;
  }
  EXPECT_FALSE(core.AnimationLeavable());
  // At a key wait Esc is the key it always was.
  LeavableAnimation leavable(core);
  PressAt(clock.now + Ms(5), PressOfEsc());
  core.WaitForKeystroke();
  EXPECT_EQ(TakeTypedAhead(), (Codes{{27, 0}}));
}

// The console in force is told while a LeavableAnimation lives; one inside another leaves
// the outer one in force when it ends.
TEST(LeavableAnimation, TellsTheConsoleInForceForAsLongAsItLives) {
  Harness h;
  EXPECT_FALSE(h.console.Core().AnimationLeavable());
  {
    LeavableAnimation outer;
    EXPECT_TRUE(h.console.Core().AnimationLeavable());
    { LeavableAnimation inner; }
    EXPECT_TRUE(h.console.Core().AnimationLeavable());
  }
  EXPECT_FALSE(h.console.Core().AnimationLeavable());
}

}  // namespace

// Print Screen, which gives no keystroke, writes the screen as shown at any time; F10 does
// so in an animation, where every key is dropped, and elsewhere is the key it is; F9, the
// GIF's key, acts only in a demonstration that can write one, and elsewhere is a key too.
TEST_F(ControlsInTheCore, PrintScreenAnywhereAndF10InAnAnimationWriteTheScreenNeverReachingTheProgram) {
  core.ScreenOpened(Ms(16));
  PressAt(Ms(10), {KeyDown(hid::kPrintScreen)});
  PressAt(Ms(20), {KeyDown(hid::kF10)});
  PressAt(Ms(30), {KeyDown(hid::kF10, 0, 0, true)});  // held: one picture a press
  PressAt(Ms(40), {KeyDown(hid::kF1 + 8)});           // no demonstration to make a GIF of
  core.Pause(100);
  EXPECT_EQ(clock.now, Ms(100));
  EXPECT_EQ(presenter.savedNames, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(presenter.notices.back(), "PNG 2");
  PressAt(Ms(200), {KeyDown(hid::kF10)});
  PressAt(Ms(200), {KeyDown(hid::kPrintScreen)});
  PressAt(Ms(200), {KeyDown(hid::kF1 + 8)});
  PressAt(Ms(200), PressOfLetter('q'));
  core.WaitForKeystroke();
  EXPECT_EQ(TakeTypedAhead(), (Codes{{0, 68}, {0, 67}, {'q', 0}}));
  EXPECT_EQ(presenter.savedNames.size(), 3u);
  EXPECT_EQ(presenter.notices.back(), "PNG 3");
}
