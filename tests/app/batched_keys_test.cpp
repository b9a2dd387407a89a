// Keys that reach the program in one batch of events with the Enter that starts a
// demonstration, as on a loaded machine: each key after the Enter acts as if pressed during
// the animation (an Esc leaves it, a Space freezes it, any other key is dropped), whatever
// batch it came in; the keys before the Enter are typed ahead and read as ever.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "platform/keys/hid_usages.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/chart_recording.h"
#include "tests/harness/console_events.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_music_kit.h"
#include "vector/working_vector.h"

namespace {

struct MenuRun {
  std::vector<std::string> chart;  // "|" wherever the program stood frozen
  std::vector<std::string> music;
  std::vector<std::vector<uint8_t>> screensAtKeyWaits;
  std::vector<uint16_t> pauses;
  uint64_t elapsedMicros = 0;
  WorkingVector vector;
  size_t keysLeft = 0, pressesLeft = 0;
};

// How the keys are given: as one batch of events at the menu's first key wait, or one at a
// time, the menu's keys typed ahead and the rest pressed as the first pause begins.
struct Keys {
  KeyStrokeEvents batch;
  std::string typed;                        // typed ahead, one at a time
  KeyStrokeEvents atFirstPause;             // pressed as the first pause begins
  std::vector<KeyStrokeEvents> whenFrozen;  // each given when the program stands frozen
};

MenuRun RunMenu(const Keys& keys) {
  Harness h;
  MainMenu menu;
  menu.session.vector.count = 4;
  const uint8_t values[] = {30, 10, 40, 20};
  for (int i = 0; i < 4; ++i) menu.session.vector.elements[i + 1] = values[i];
  MenuRun run;
  RecordingMusicKit kit;
  UseMusicKit(kit);
  RecordChart recording(run.chart);
  h.console.Type(keys.typed);
  h.console.PressNow(keys.batch);
  if (!keys.atFirstPause.empty()) h.console.PressAtPause(0, keys.atFirstPause);
  for (const KeyStrokeEvents& press : keys.whenFrozen) h.console.PressWhenFrozen(press);
  h.console.onKeyWait = [&] { run.screensAtKeyWaits.push_back(Snapshot()); };
  h.console.onFrozen = [&] { run.chart.push_back("|"); };
  h.console.onPause = [&](uint64_t, uint16_t ms) { run.pauses.push_back(ms); };
  menu.Run();
  run.music = kit.calls;
  run.elapsedMicros = h.console.elapsedMicros;
  run.vector = menu.session.vector;
  run.keysLeft = h.console.KeysLeft();
  run.pressesLeft = h.console.PressesLeft();
  return run;
}

KeyStrokeEvents Join(std::initializer_list<KeyStrokeEvents> presses) {
  KeyStrokeEvents joined;
  for (const KeyStrokeEvents& press : presses) joined.insert(joined.end(), press.begin(), press.end());
  return joined;
}

KeyStrokeEvents Down() { return {KeyDown(hid::kDown)}; }
KeyStrokeEvents Enter() { return {KeyDown(hid::kReturn, '\r')}; }
KeyStrokeEvents Digit(char digit) {
  return {KeyDown(digit == '0' ? hid::k0 : static_cast<uint16_t>(hid::k1 + (digit - '1')),
                  static_cast<char32_t>(digit)),
          Text(std::string(1, digit))};
}

long Count(const std::vector<std::string>& calls, const std::string& call) {
  return std::count(calls.begin(), calls.end(), call);
}

}  // namespace

TEST(BatchedKeys, AKeyAfterTheEnterThatStartsADemonstrationActsAsPressedDuringItsAnimation) {
  const KeyStrokeEvents toBubble = Join({Down(), Down(), Down(), Enter()});
  const KeyStrokeEvents toSearch = Join({Down(), Down(), Down(), Down(), Down(), Down(), Down(), Down(),
                                         Enter(), Digit('4'), Digit('0'), Enter()});
  struct Case {
    const char* name;
    KeyStrokeEvents lead;   // the menu's keys, down to the Enter that starts the animation
    KeyStrokeEvents after;  // in the same batch, after that Enter
    std::string tail;       // typed at the waits after the demonstration
    std::vector<KeyStrokeEvents> whenFrozen;
    long prompts;  // closing prompts shown
  } cases[] = {
      {"Esc leaves the demonstration", toBubble, PressOfEsc(), "\x1b", {}, 0},
      {"a letter is dropped and the closing prompt stands", toBubble, PressOfLetter('q'), " \x1b", {}, 1},
      {"Enter is dropped too", toBubble, Enter(), " \x1b", {}, 1},
      {"an arrow is dropped too, both its codes", toBubble, Down(), " \x1b", {}, 1},
      {"Space freezes the animation; a step, then a key that ends the freeze",
       toBubble,
       PressOfSpace(),
       " \x1b",
       {PressOfSpace(), PressOfLetter('k')},
       1},
      {"Space then Esc: frozen, then left", toBubble, Join({PressOfSpace(), PressOfEsc()}), "\x1b", {}, 0},
      {"the search's value, typed before its Enter, is read; the Esc after it leaves",
       toSearch,
       PressOfEsc(),
       "\x1b",
       {},
       0},
  };
  for (const Case& c : cases) {
    const MenuRun batched = RunMenu({Join({c.lead, c.after}), c.tail, {}, c.whenFrozen});
    const MenuRun oneAtATime = RunMenu({c.lead, c.tail, c.after, c.whenFrozen});
    EXPECT_EQ(Count(batched.chart, "ShowSortedPrompt()"), c.prompts) << c.name;
    EXPECT_GT(batched.pauses.size(), 0u) << c.name;
    EXPECT_EQ(batched.chart, oneAtATime.chart) << c.name;
    EXPECT_EQ(batched.screensAtKeyWaits, oneAtATime.screensAtKeyWaits) << c.name;
    EXPECT_EQ(batched.pauses, oneAtATime.pauses) << c.name;
    EXPECT_EQ(batched.elapsedMicros, oneAtATime.elapsedMicros) << c.name;
    EXPECT_EQ(batched.music, oneAtATime.music) << c.name;
    EXPECT_EQ(batched.vector.elements, oneAtATime.vector.elements) << c.name;
    // Every key was used: none is left for a later screen.
    EXPECT_EQ(batched.keysLeft, 0u) << c.name;
    EXPECT_EQ(batched.pressesLeft, 0u) << c.name;
  }
}

TEST(BatchedKeys, KeysBatchedAtAKeyWaitThatStartsNoAnimationAreTypedAheadAsEver) {
  // Introducere: the size, then each element, all in one batch; then Afisare from the menu.
  const MenuRun batched = RunMenu(
      {Join({Enter(), Digit('3'), Enter(), Digit('5'), Enter(), Digit('7'), Enter(), Digit('9'), Enter()}),
       "P\r \x1b",
       {},
       {}});
  const MenuRun oneAtATime = RunMenu({{}, "\r3\r5\r7\r9\rP\r \x1b", {}, {}});
  EXPECT_EQ(batched.vector.count, 3);
  EXPECT_EQ(batched.vector.elements, oneAtATime.vector.elements);
  EXPECT_EQ(batched.chart, oneAtATime.chart);
  EXPECT_EQ(batched.pauses, oneAtATime.pauses);
  EXPECT_EQ(batched.screensAtKeyWaits.back(), oneAtATime.screensAtKeyWaits.back());
  EXPECT_EQ(batched.keysLeft, 0u);
  EXPECT_EQ(batched.pressesLeft, 0u);
}
