// The teacher's controls in the whole menu, in the harness: a frozen demonstration steps one
// move at a time, the pace scales every pause exactly, Esc anywhere in an animation comes
// back to a fresh menu as the closing prompt would, a stray key leaves the closing prompt
// standing, and M switches the music off and on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "chart/bar_chart.h"
#include "sound/background_music.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/chart_recording.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_music_kit.h"
#include "vector/working_vector.h"

namespace {

// The items the cases run: bubble sort, direct insertion (its carries) and the search.
constexpr int kBubble = 4;
constexpr int kDirectInsertion = 6;
constexpr int kSearch = 9;
constexpr uint8_t kSearchedValue = 40;

void SetVector(WorkingVector& vector) {
  vector.count = 4;
  const uint8_t values[] = {30, 10, 40, 20};
  for (int i = 0; i < 4; ++i) vector.elements[i + 1] = values[i];
}

// The menu keys that run `item` from a fresh level: down to it, Enter, and for the search
// the value asked for.
std::string KeysOfItem(int item) {
  std::string keys(static_cast<size_t>(item - 1), 'P');
  keys += '\r';
  if (item == kSearch) keys += std::to_string(kSearchedValue) + "\r";
  return keys;
}

// What one run of the menu gave: the chart's calls (with "|" wherever the program stood
// frozen), the music kit's calls, the screen at every key wait, and the time in pauses.
struct MenuRun {
  std::vector<std::string> chart;
  std::vector<std::string> music;
  std::vector<std::vector<uint8_t>> screensAtKeyWaits;
  std::vector<uint16_t> pauses;
  uint64_t elapsedMicros = 0;
  std::string statusAtEnd;
  int fullScreenToggles = 0;
  WorkingVector vector;
};

// Runs the menu with `keys` typed ahead, after `setUp` has given the console its presses.
MenuRun RunMenu(const std::string& keys, const std::function<void(Harness&, MenuRun&)>& setUp = nullptr) {
  Harness h;
  MainMenu menu;
  SetVector(menu.session.vector);
  MenuRun run;
  RecordingMusicKit kit;
  UseMusicKit(kit);
  RecordChart recording(run.chart);
  h.console.Type(keys);
  h.console.onKeyWait = [&] { run.screensAtKeyWaits.push_back(Snapshot()); };
  h.console.onFrozen = [&] { run.chart.push_back("|"); };
  h.console.onPause = [&](uint64_t, uint16_t ms) { run.pauses.push_back(ms); };
  if (setUp) setUp(h, run);
  menu.Run();
  run.music = kit.calls;
  run.elapsedMicros = h.console.elapsedMicros;
  run.statusAtEnd = h.console.ControlStatus();
  run.fullScreenToggles = h.console.FullScreenToggles();
  run.vector = menu.session.vector;
  return run;
}

// The chart's calls between one freeze and the next.
std::vector<std::vector<std::string>> Steps(const std::vector<std::string>& chart) {
  std::vector<std::vector<std::string>> steps(1);
  for (const std::string& call : chart) {
    if (call == "|")
      steps.emplace_back();
    else
      steps.back().push_back(call);
  }
  return steps;
}

std::vector<std::string> WithoutFreezes(std::vector<std::string> chart) {
  std::erase(chart, std::string("|"));
  return chart;
}

TEST(TeacherControls, FrozenAnAnimationStepsOneMoveAtATimeAndTheStepsTakeNoTimeOfTheirOwn) {
  struct Case {
    int item;
    // The search's slides are moves the chart does not report: its steps are given whole.
    std::vector<std::vector<std::string>> searchSteps;
  } cases[] = {
      {kBubble, {}},
      {kDirectInsertion, {}},
      {kSearch,
       {{"DrawBars(4)"},  // frozen in the bars' pause: its rest is the first step
        {},
        {"LiftPair(2,11)"},
        {},  // the slide together
        {},  // and back
        {"DropPair(2,11)"},
        {"LiftPair(3,11)"},
        {},
        {},
        {"DropPair(3,11)"},
        {"LiftPair(4,11)"},
        {}}},  // the last slide, which finds the value, and the closing prompt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    const std::string keys = KeysOfItem(c.item) + " \x1b";
    const MenuRun plain = RunMenu(keys);
    const MenuRun stepped = RunMenu(keys, [](Harness& h, MenuRun&) {
      h.console.PressAtPause(0, PressOfPause());
      for (int i = 0; i < 100; ++i) h.console.PressWhenFrozen(i % 2 ? PressOfSpace() : PressOfPause());
    });
    // The same moves, the same screens at the same key waits, the same time in pauses,
    // though every press came a virtual second after its freeze.
    EXPECT_EQ(WithoutFreezes(stepped.chart), plain.chart);
    EXPECT_EQ(stepped.screensAtKeyWaits, plain.screensAtKeyWaits);
    EXPECT_EQ(stepped.elapsedMicros, plain.elapsedMicros);
    EXPECT_EQ(stepped.statusAtEnd, "");

    auto steps = Steps(stepped.chart);
    if (!c.searchSteps.empty()) {
      EXPECT_EQ(steps, c.searchSteps);
      continue;
    }
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[0], std::vector<std::string>{"DrawBars(4)"});
    EXPECT_TRUE(steps[1].empty());  // the rest of the bars' pause
    // The slot's erasure and the closing prompt are instant, no moves of their own.
    auto moves = [](const std::vector<std::string>& step) {
      return std::count_if(step.begin(), step.end(), [](const std::string& call) {
        return call != "EraseSlotBar()" && call != "ShowSortedPrompt()";
      });
    };
    for (size_t i = 2; i < steps.size(); ++i)
      EXPECT_EQ(moves(steps[i]), 1) << "step " << i << ": " << testing::PrintToString(steps[i]);
    // The last move runs on to the closing prompt, where the stepping ends.
    EXPECT_EQ(steps.back().back(), "ShowSortedPrompt()");
  }
}

TEST(TeacherControls, FullScreenWhileFrozenKeepsTheFreeze) {
  const std::string keys = KeysOfItem(kBubble) + " \x1b";
  const MenuRun plain = RunMenu(keys);
  struct Case {
    std::string where;
    std::function<void(TestConsole&)> freeze;
  } cases[] = {
      {"an animation frozen by Pause", [](TestConsole& c) { c.PressAtPause(3, PressOfPause()); }},
      {"a move gone back to", [](TestConsole& c) { c.PressAtPause(60, PressOfKey(hid::kLeft)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const MenuRun frozen = RunMenu(keys, [&](Harness& h, MenuRun&) {
      c.freeze(h.console);
      h.console.PressWhenFrozen(PressOfKey(hid::kF11));
      h.console.PressWhenFrozen(KeyStrokeEvents{KeyDown(hid::kReturn, '\r', kModLeftAlt)});
      h.console.PressWhenFrozen(PressOfLetter('k'));
    });
    // Frozen before each of the three presses: full screen and back, then the key that ends it.
    EXPECT_EQ(std::count(frozen.chart.begin(), frozen.chart.end(), "|"), 3);
    EXPECT_EQ(frozen.fullScreenToggles, 2);
    EXPECT_EQ(frozen.screensAtKeyWaits, plain.screensAtKeyWaits);
  }
}

TEST(TeacherControls, PlusAndMinusHalveAndDoubleEveryPauseExactlyBetweenAnEighthAndEightTimes) {
  const std::string keys = KeysOfItem(kBubble) + " \x1b";
  const MenuRun plain = RunMenu(keys);
  ASSERT_GT(plain.elapsedMicros, 2800000u);
  struct Case {
    const char* name;
    std::vector<KeyStrokeEvents> presses;  // at the menu, before the demonstration
    uint64_t times, parts;                 // the pauses take times/parts of their nominal length
    const char* status;
  } cases[] = {
      {"+", {PressOfPlus()}, 1, 2, "viteza x2"},
      {"the keypad's +", {{KeyDown(hid::kKpPlus, '+'), Text("+")}}, 1, 2, "viteza x2"},
      {"= without Shift", {{KeyDown(hid::kEquals, '='), Text("=")}}, 1, 2, "viteza x2"},
      {"+ four times stops at x8",
       {PressOfPlus(), PressOfPlus(), PressOfPlus(), PressOfPlus()},
       1,
       8,
       "viteza x8"},
      {"- three times", {PressOfMinus(), PressOfMinus(), PressOfMinus()}, 8, 1, "viteza x1/8"},
      {"- four times stops at x1/8",
       {PressOfMinus(), PressOfMinus(), PressOfMinus(), {KeyDown(hid::kKpMinus, '-'), Text("-")}},
       8,
       1,
       "viteza x1/8"},
      {"- twice", {PressOfMinus(), PressOfMinus()}, 4, 1, "viteza x1/4"},
      {"+ then - is the nominal pace", {PressOfPlus(), PressOfMinus()}, 1, 1, ""},
  };
  for (const Case& c : cases) {
    const MenuRun paced = RunMenu(keys, [&](Harness& h, MenuRun&) {
      for (const KeyStrokeEvents& press : c.presses) h.console.PressNow(press);
    });
    EXPECT_EQ(paced.elapsedMicros * c.parts, plain.elapsedMicros * c.times) << c.name;
    EXPECT_EQ(paced.pauses, plain.pauses) << c.name;
    // None of the presses reached the menu as a key: the same screens at the same waits.
    EXPECT_EQ(paced.screensAtKeyWaits, plain.screensAtKeyWaits) << c.name;
    EXPECT_EQ(paced.statusAtEnd, c.status) << c.name;
  }

  // Pressed in the middle of the animation, + halves the pauses after the one it came in.
  const uint64_t from = 300;
  const MenuRun halfway =
      RunMenu(keys, [&](Harness& h, MenuRun&) { h.console.PressAtPause(from, PressOfPlus()); });
  uint64_t expected = 0;
  for (size_t i = 0; i < plain.pauses.size(); ++i) expected += plain.pauses[i] * (i <= from ? 1000u : 500u);
  EXPECT_EQ(halfway.elapsedMicros, expected);
}

TEST(TeacherControls, EscInAnAnimationComesBackToAFreshMenuAsTheClosingPromptWould) {
  struct Case {
    const char* name;
    int item;
    const char* move;  // the chart's call whose animation the Esc comes in
    int step;          // the pause of that move it comes at, from 0
  } cases[] = {
      {"the bars' pause", kBubble, "DrawBars(4)", 0},
      {"a lift", kBubble, "LiftPair(1,2)", 40},
      {"an exchange", kBubble, "SwapLiftedPair(1,2)", 20},
      {"a carry", kDirectInsertion, "MoveBar(2,11)", 30},
      {"the search's slide", kSearch, "LiftPair(2,11)", 101 + 10},
  };
  for (const Case& c : cases) {
    // Twice the item: the first run is left by Esc (or, plainly, by the closing prompt's key),
    // the second runs to its end; then Esc at the menu.
    const MenuRun plain = RunMenu(KeysOfItem(c.item) + " " + KeysOfItem(c.item) + " \x1b");
    const MenuRun left =
        RunMenu(KeysOfItem(c.item) + KeysOfItem(c.item) + " \x1b", [&](Harness& h, MenuRun& run) {
          auto pausesInMove = std::make_shared<int>(-1);
          auto pressed = std::make_shared<bool>(false);
          h.console.onPause = [&h, &run, &c, pausesInMove, pressed](uint64_t, uint16_t ms) {
            run.pauses.push_back(ms);
            if (*pressed) return;
            if (!run.chart.empty() && run.chart.back() == c.move) ++*pausesInMove;
            if (*pausesInMove == c.step) {
              h.console.PressNow(PressOfEsc());
              *pressed = true;
            }
          };
        });
    // The screens at the key waits are the plain run's without its closing prompt: the
    // menu afresh, item 1 highlighted, and the second run as if nothing had happened.
    std::vector<std::vector<uint8_t>> expected = plain.screensAtKeyWaits;
    const size_t prompt = KeysOfItem(c.item).size();  // a wait for each key before it
    ASSERT_GT(expected.size(), prompt + 1) << c.name;
    expected.erase(expected.begin() + static_cast<long>(prompt));
    EXPECT_EQ(left.screensAtKeyWaits, expected) << c.name;
    EXPECT_EQ(left.vector.count, 4);
    EXPECT_EQ(left.vector.elements, plain.vector.elements) << c.name;
    // The music goes back to the menu's track from its start, as after the prompt.
    EXPECT_EQ(left.music, plain.music) << c.name;
    EXPECT_LT(left.pauses.size(), plain.pauses.size()) << c.name;
    EXPECT_EQ(std::count(left.chart.begin(), left.chart.end(), "ShowSortedPrompt()"),
              std::count(plain.chart.begin(), plain.chart.end(), "ShowSortedPrompt()") / 2)
        << c.name;
  }
}

TEST(TeacherControls, EscOutsideADemonstrationsBracketIsAStrayKey) {
  Harness h;
  WorkingVector vector;
  SetVector(vector);
  h.console.PressAtPause(5, PressOfEsc());
  LiftPair(1, 2, vector.elements);  // no demonstration: nothing to leave
  EXPECT_EQ(h.console.pauseCount, 101u);
  EXPECT_TRUE(TypeAhead().Empty());
}

TEST(TeacherControls, AStrayKeyInAnAnimationIsDroppedAndTheClosingPromptStands) {
  const std::string keys = KeysOfItem(kBubble) + " \x1b";
  const MenuRun plain = RunMenu(keys);
  const KeyStrokeEvents strays[] = {
      PressOfLetter('a'),
      {KeyDown(hid::kReturn, '\r')},
      {KeyDown(hid::kDown)},
      {KeyDown(hid::kF1 + 1)},  // F2 (F1 is the help's)
  };
  for (const KeyStrokeEvents& stray : strays) {
    const MenuRun typed = RunMenu(keys, [&](Harness& h, MenuRun&) {
      h.console.PressAtPause(50, stray);
      h.console.PressAtPause(900, stray);
    });
    // Every wait saw the same screen; the prompt waited for the script's own key.
    EXPECT_EQ(typed.screensAtKeyWaits, plain.screensAtKeyWaits);
    EXPECT_EQ(typed.chart, plain.chart);
    EXPECT_EQ(typed.elapsedMicros, plain.elapsedMicros);
  }
}

TEST(TeacherControls, MSwitchesTheMusicOffAndOnAtAnyTimeAndIsNoKey) {
  const std::string keys = KeysOfItem(kBubble) + " \x1b";
  const MenuRun plain = RunMenu(keys);
  std::vector<std::string> statuses;
  const MenuRun muted = RunMenu(keys, [&](Harness& h, MenuRun&) {
    h.console.PressNow(PressOfMute());          // at the menu: off
    h.console.PressAtPause(10, PressOfMute());  // in the animation: on
    h.console.PressAtMark(3, PressOfMute());    // off again as the fourth move begins
    h.console.onMark = [&](uint64_t) { statuses.push_back(h.console.ControlStatus()); };
  });
  std::vector<std::string> switches;
  for (const std::string& call : muted.music)
    if (call.starts_with("SetMuted")) switches.push_back(call);
  EXPECT_EQ(switches, (std::vector<std::string>{"SetMuted 1", "SetMuted 0", "SetMuted 1"}));
  EXPECT_EQ(WithoutFreezes(muted.chart), plain.chart);
  EXPECT_EQ(muted.screensAtKeyWaits, plain.screensAtKeyWaits);
  EXPECT_EQ(muted.elapsedMicros, plain.elapsedMicros);
  ASSERT_GE(statuses.size(), 5u);
  EXPECT_EQ(statuses[0], "fara muzica");
  // The step follows what is in force, from the first move on.
  EXPECT_EQ(statuses[1], "fara muzica - pasul 1 din 16");  // the bars' pause came between
  EXPECT_EQ(statuses[2], "pasul 2 din 16");
  EXPECT_EQ(statuses[3], "pasul 3 din 16");  // heard at the move's first pause
  EXPECT_EQ(statuses[4], "fara muzica - pasul 4 din 16");
  EXPECT_EQ(muted.statusAtEnd, "fara muzica");
  // The tracks still switch as they did: the kit plays them unheard.
  std::vector<std::string> rest;
  for (const std::string& call : muted.music)
    if (!call.starts_with("SetMuted")) rest.push_back(call);
  EXPECT_EQ(rest, plain.music);
}

}  // namespace

TEST(TeacherControls, F1ShowsTheHelpFrozenAndAnyKeyClosesItUnseenByTheProgram) {
  const std::string keys = KeysOfItem(kBubble) + " \x1b";
  const MenuRun plain = RunMenu(keys);
  struct Case {
    std::string where;
    std::function<void(TestConsole&)> open;
    KeyStrokeEvents close;
  } cases[] = {
      {"the menu", [](TestConsole& c) { c.PressNow({KeyDown(hid::kF1)}); }, PressOfLetter('p')},
      {"an animation",
       [](TestConsole& c) { c.PressAtPause(10, {KeyDown(hid::kF1)}); },
       {KeyDown(hid::kReturn, '\r')}},
      {"a frozen animation",
       [](TestConsole& c) {
         c.PressAtPause(10, PressOfPause());
         c.PressWhenFrozen({KeyDown(hid::kF1)});
       },
       PressOfSpace()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::vector<bool> helpShown;
    const MenuRun helped = RunMenu(keys, [&](Harness& h, MenuRun& run) {
      c.open(h.console);
      h.console.PressWhenFrozen(c.close);
      if (c.where == "a frozen animation") h.console.PressWhenFrozen(PressOfLetter('k'));
      h.console.onFrozen = [&] {
        run.chart.push_back("|");
        helpShown.push_back(h.console.Display().help);
      };
    });
    ASSERT_FALSE(helpShown.empty());
    // Frozen while the help stands; the key that closed it reached nothing; a freeze the
    // help was opened over stands again once it closed.
    if (c.where == "a frozen animation") {
      EXPECT_EQ(helpShown, (std::vector<bool>{false, true, false}));
    } else {
      EXPECT_EQ(helpShown, std::vector<bool>{true});
    }
    EXPECT_EQ(helped.screensAtKeyWaits, plain.screensAtKeyWaits);
    EXPECT_EQ(WithoutFreezes(helped.chart), plain.chart);
    EXPECT_EQ(helped.elapsedMicros, plain.elapsedMicros);
  }
}

TEST(TeacherControls, APaceOrMusicChangeIsNoticedOverThePictureForTwoSeconds) {
  const std::string keys = KeysOfItem(kBubble) + " \x1b";
  struct Case {
    KeyStrokeEvents press;
    std::string notice;
  } cases[] = {
      {PressOfPlus(), "viteza ×2"},
      {PressOfMinus(), "viteza ×1/2"},
      {PressOfMute(), "fără muzică"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    std::vector<std::pair<uint64_t, std::string>> notices;  // at each pause: the time, the notice
    RunMenu(keys, [&](Harness& h, MenuRun& run) {
      h.console.PressAtPause(20, c.press);
      h.console.onPause = [&](uint64_t, uint16_t ms) {
        run.pauses.push_back(ms);
        notices.emplace_back(h.console.elapsedMicros, h.console.Display().notice);
      };
    });
    ASSERT_GT(notices.size(), 30u);
    // Heard at pause 20, shown from the next pause on, for two seconds, then gone.
    EXPECT_EQ(notices[20].second, "");
    EXPECT_EQ(notices[21].second, c.notice);
    const uint64_t from = notices[20].first;
    for (const auto& [at, notice] : notices) {
      if (at <= from) continue;
      if (at < from + 1990000) {
        EXPECT_EQ(notice, c.notice) << at - from;
      } else if (at > from + 2100000) {
        EXPECT_EQ(notice, "") << at - from;
      }
    }
  }
}
