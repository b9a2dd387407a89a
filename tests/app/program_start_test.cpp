// A run started with what the command line asks for: a method runs at once, on the vector
// given, exactly as the same item run from the menu after the same vector typed, and the menu
// after it stands on that item; the pace, the music and full screen are in force from the
// start, as their keys would set them. With nothing asked for, nothing of it happens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_session.h"
#include "app/program.h"
#include "platform/bgi/graphics.h"
#include "platform/keys/key_buffer.h"
#include "platform/ports/music_kit.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_music_kit.h"

namespace {

struct RunSeen {
  std::vector<std::vector<uint8_t>> screens;  // at each key wait once `keys` ran out
  std::vector<uint64_t> elapsedMicros;        // the pauses' time so far, at each of them
  std::vector<std::string> statuses;          // the window's title's words, at each of them
  std::vector<int> highlighted;               // the menu's item there; 0 off the menu
  int fullScreenToggles = 0;
  std::vector<std::string> music;
};

// The whole program started with `start`, typing `keys`, then `later` one key a wait, and
// Esc at the wait after.
// `thenKeys` are typed after `keys`, before the first wait.
RunSeen RunFrom(const ProgramStart& start, const std::string& keys, const std::string& later,
                const std::vector<Keystroke>& thenKeys = {}) {
  Harness h(Harness::Screen::Closed);
  RecordingMusicKit kit;
  UseMusicKit(kit);
  RunSeen run;
  size_t next = 0;
  h.console.Type(keys);
  for (const Keystroke& key : thenKeys) h.console.TypeKeystroke(key);
  h.console.onKeyWait = [&] {
    if (h.console.KeysLeft() > 0) return;
    run.screens.push_back(Snapshot());
    run.elapsedMicros.push_back(h.console.elapsedMicros);
    run.statuses.push_back(h.console.ControlStatus());
    const MenuSession* menu = RunningMenuSession();
    run.highlighted.push_back(menu && menu->readsKeys ? menu->currentItem : 0);
    h.console.Type(next < later.size() ? later.substr(next++, 1) : "\x1b");
  };
  EXPECT_EQ(ExitCodeOf([&] { RunProgramWith(start); }), 0);
  run.fullScreenToggles = h.console.FullScreenToggles();
  run.music = kit.calls;
  UseNoMusicKit();
  return run;
}

ProgramStart StartOf(std::vector<uint8_t> vector, int16_t item, StartingControls controls = {}) {
  ProgramStart start;
  start.vector = std::move(vector);
  start.item = item;
  start.controls = controls;
  return start;
}

std::string Downs(int item) { return std::string(static_cast<size_t>(item - 1), 'P'); }

TEST(ProgramStart, AMethodRunsAtOnceOnTheVectorGivenAsFromTheMenuAndTheMenuThenStandsOnIt) {
  for (int16_t item = 3; item <= 9; ++item) {
    SCOPED_TRACE(item);
    // The search asks for its value first: 63, then the closing prompt's key; the
    // counting sort shows its result on a screen of its own.
    const std::string answers = item == 9 ? "63\r " : item == 5 ? "  " : " ";
    const RunSeen started = RunFrom(StartOf({30, 10, 20}, item), "", answers);
    const RunSeen typed = RunFrom({}, "\r3\r30\r10\r20\r" + Downs(item) + "\r", answers + Downs(item));
    // The typed run's last screens are the menu after the item, then the arrows to it.
    ASSERT_EQ(typed.screens.size(), started.screens.size() + static_cast<size_t>(item - 1));
    for (size_t i = 0; i + 1 < started.screens.size(); ++i)
      EXPECT_TRUE(started.screens[i] == typed.screens[i]) << i;
    EXPECT_TRUE(started.screens.back() == typed.screens.back()) << "the menu on the item";
    EXPECT_EQ(started.highlighted.back(), item);
    EXPECT_EQ(started.highlighted.front(), 0) << "no menu before the method";
  }
}

TEST(ProgramStart, AnItemOfEitherMenuRunsAtOnceAsEnterOrEWouldRunItFromThere) {
  constexpr Keystroke kRight{0, kScanRight}, kDown{0, kScanDown}, kEnter{kKeyEnter, 0}, kE{'e', 0};
  struct Case {
    int16_t item;
    bool otherMethods, exercise;
    std::string answers;
  } cases[] = {
      {1, true, false, " "},
      {2, true, false, " "},
      {3, true, false, " "},
      {4, true, false, "63\r "},  // Esc at the first question leaves the exercise as it leaves a
                                  // demonstration.
      {4, false, true, "\x1b"},
      {2, true, true, "\x1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + (c.otherMethods ? " Alte metode" : "") + (c.exercise ? " E" : ""));
    ProgramStart start = StartOf({30, 10, 20}, c.item);
    start.otherMethods = c.otherMethods;
    start.exercise = c.exercise;
    std::vector<Keystroke> keys;
    if (c.otherMethods) keys.push_back(kRight);
    for (int down = 1; down < c.item; ++down) keys.push_back(kDown);
    keys.push_back(c.exercise ? kE : kEnter);
    const RunSeen started = RunFrom(start, "", c.answers);
    // Back on "Alte metode", the item stays highlighted; on the main menu it is item 1.
    const std::string back = c.otherMethods ? "" : Downs(c.item);
    const RunSeen typed = RunFrom({}, "\r3\r30\r10\r20\r", c.answers + back, keys);
    ASSERT_EQ(typed.screens.size(), started.screens.size() + back.size());
    for (size_t i = 0; i + 1 < started.screens.size(); ++i)
      EXPECT_TRUE(started.screens[i] == typed.screens[i]) << i;
    EXPECT_TRUE(started.screens.back() == typed.screens.back()) << "the menu on the item";
    // From "Alte metode" its Esc comes back to the main menu, the last wait.
    ASSERT_GE(started.highlighted.size(), 2u);
    EXPECT_EQ(started.highlighted[started.highlighted.size() - (c.otherMethods ? 2 : 1)], c.item);
    EXPECT_EQ(started.highlighted.front(), 0) << "no menu before the method";
  }
}

TEST(ProgramStart, ItemOneGivenTheMenuAfterItStandsOnItemOne) {
  const RunSeen started = RunFrom(StartOf({}, 1), "", "4\r11\r22\r33\r44\r");
  const RunSeen typed = RunFrom({}, "\r", "4\r11\r22\r33\r44\r");
  EXPECT_TRUE(started.screens == typed.screens);
  EXPECT_EQ(started.highlighted.back(), 1);
}

TEST(ProgramStart, TheControlsAskedForAreInForceFromTheStart) {
  StartingControls faster, silent, full;
  faster.speedHalvings = 1;
  silent.muted = true;
  full.fullScreen = true;
  const RunSeen nominal = RunFrom(StartOf({30, 10, 20}, 4), "", " ");
  const RunSeen x2 = RunFrom(StartOf({30, 10, 20}, 4, faster), "", " ");
  const RunSeen quiet = RunFrom(StartOf({30, 10, 20}, 4, silent), "", " ");
  const RunSeen wide = RunFrom(StartOf({30, 10, 20}, 4, full), "", " ");

  // At the closing prompt, where the title names the last move too.
  EXPECT_EQ(nominal.statuses.front(), "pasul 9 din 9");
  EXPECT_EQ(x2.statuses.front(), "viteza x2 - pasul 9 din 9");
  EXPECT_EQ(quiet.statuses.front(), "fara muzica - pasul 9 din 9");
  EXPECT_EQ(wide.statuses.front(), "pasul 9 din 9");
  ASSERT_GT(nominal.elapsedMicros.front(), 0u);
  EXPECT_EQ(x2.elapsedMicros.front() * 2, nominal.elapsedMicros.front()) << "every pause halved";
  EXPECT_TRUE(x2.screens == nominal.screens);
  EXPECT_TRUE(quiet.screens == nominal.screens);

  // Muted before the first note; untouched when nothing was asked for.
  ASSERT_FALSE(quiet.music.empty());
  EXPECT_EQ(quiet.music.front(), "SetMuted 1");
  for (const RunSeen* run : {&nominal, &x2, &wide})
    for (const std::string& call : run->music) EXPECT_EQ(call.find("SetMuted"), std::string::npos) << call;

  EXPECT_EQ(wide.fullScreenToggles, 1);
  EXPECT_EQ(nominal.fullScreenToggles, 0);
}

}  // namespace
