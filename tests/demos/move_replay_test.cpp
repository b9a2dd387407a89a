// Going back a move, in the harness, for every demonstration on vectors of every kind: the
// screen reached by going back to a move (from the next one, from the end, or by Home and
// steps on) is the very screen that move showed going forward; the number of moves is a
// plain run's; a run resumed after going back has a plain run's moves and pauses from
// there on, and the music hears nothing of it; Esc, the break keys and a quit still end
// what they end.

#include "platform/console/move_replay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/demonstration_bracket.h"
#include "demos/demos.h"
#include "platform/console/pause_speed.h"
#include "platform/picture/on_screen_display.h"
#include "platform/ports/music_kit.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/recording_music_kit.h"

namespace {

constexpr uint8_t kSearchedValue = 40;

constexpr Micros Ms(int ms) { return Micros{ms} * 1000; }

using Method = NamedDemonstration;

// Sorted, falling, with equal values, one element, ten elements.
const std::vector<std::vector<int>> kVectors = {
    {10, 20, 40, 70},
    {90, 70, 50, 30, 10},
    {40, 20, 40, 20, 40},
    {55},
    {5, 93, 41, 67, 12, 88, 40, 76, 23, 59},
};

// What one run through the menu's bracket showed.
struct Trace {
  // The screen, the virtual time and the chart's log as each shown move began.
  std::vector<std::vector<uint8_t>> atMarks;
  std::vector<uint64_t> elapsedAtMarks;
  std::vector<size_t> chartAtMarks;
  // The screen, status, virtual time and chart's log length wherever the run stood frozen.
  std::vector<std::vector<uint8_t>> frozen;
  std::vector<std::string> frozenStatus;
  std::vector<std::vector<std::string>> frozenBadge;
  std::vector<uint64_t> frozenElapsed;
  std::vector<size_t> frozenChart;
  std::vector<size_t> frozenMarks;
  // The replay's move (from 1) wherever the run stood frozen, and the presses still to come.
  std::vector<int> frozenMove;
  std::vector<size_t> frozenPressesLeft;
  std::vector<std::string> chart;
  std::vector<std::string> music;
  int movesCounted = 0;
  uint64_t elapsed = 0;
  uint64_t marks = 0;
  std::vector<uint8_t> atPrompt;
  int exitCode = -1;
  size_t pressesLeft = 0;
};

Trace Traced(const Method& method, const std::vector<int>& values,
             const std::function<void(TestConsole&)>& presses = nullptr) {
  Harness h;
  const WorkingVector vector = WorkingVectorOf(values);
  RecordingMusicKit kit;
  UseMusicKit(kit);
  Trace t;
  h.console.Type("  ");  // for the closing prompt (and the counting sort's sorted vector)
  h.console.onMark = [&](uint64_t) {
    t.atMarks.push_back(Snapshot());
    t.elapsedAtMarks.push_back(h.console.elapsedMicros);
    t.chartAtMarks.push_back(t.chart.size());
    t.movesCounted = h.console.Core().Replay().Moves();
  };
  h.console.onFrozen = [&] {
    t.frozen.push_back(Snapshot());
    t.frozenStatus.push_back(h.console.ControlStatus());
    t.frozenBadge.push_back(BadgeLines(h.console.Display()));
    t.frozenElapsed.push_back(h.console.elapsedMicros);
    t.frozenChart.push_back(t.chart.size());
    t.frozenMarks.push_back(h.console.markCount);
    t.frozenMove.push_back(h.console.Core().Replay().Move());
    t.frozenPressesLeft.push_back(h.console.PressesLeft());
  };
  h.console.onKeyWait = [&] { t.atPrompt = Snapshot(); };
  if (presses) presses(h.console);
  ElementBuffer buffer;
  {
    RecordChart record(t.chart);
    try {
      RunDemonstrationBracket(method.Searching(kSearchedValue), vector, buffer);
    } catch (const ProgramExit& exit) {
      t.exitCode = exit.code;
    } catch (const KeyScriptEnded&) {
      ADD_FAILURE() << "the run waited for more presses than it was given, at mark " << h.console.markCount;
    }
  }
  t.music = kit.calls;
  t.elapsed = h.console.elapsedMicros;
  t.marks = h.console.markCount;
  t.pressesLeft = h.console.PressesLeft();
  return t;
}

std::string Step(size_t move, size_t moves) {
  return "oprit - pasul " + std::to_string(move) + " din " + std::to_string(moves);
}

TEST(MoveReplay, GoingBackShowsEachMoveAsItWasShownGoingForward) {
  ForEveryDemonstrationOn(kVectors, [](const Method& method, const std::vector<int>& values) {
    const Trace plain = Traced(method, values);
    const size_t n = plain.atMarks.size();
    ASSERT_GE(n, 1u);
    EXPECT_EQ(plain.movesCounted, static_cast<int>(n)) << "counted as it started";
    EXPECT_TRUE(plain.frozen.empty());

    // Home at the first pause, End, then back one move at a time, past the first.
    const Trace back = Traced(method, values, [&](TestConsole& c) {
      c.PressAtPause(0, PressOfKey(hid::kHome));
      c.PressWhenFrozen(PressOfKey(hid::kEnd));
      for (size_t i = 0; i < n; ++i)
        c.PressWhenFrozen(PressOfKey(i % 3 == 0 ? hid::kLeft : i % 3 == 1 ? hid::kBackspace : hid::kPageUp));
      c.PressWhenFrozen(PressOfLetter('q'));  // ends the freeze: the run goes on to its end
    });
    ASSERT_EQ(back.frozen.size(), n + 2);
    EXPECT_EQ(back.frozen[0], plain.atMarks[0]);
    for (size_t i = 0; i < n; ++i) {
      const size_t move = n - i;
      EXPECT_EQ(back.frozen[i + 1], plain.atMarks[move - 1]) << "move " << move;
      EXPECT_EQ(back.frozenStatus[i + 1], Step(move, n));
      EXPECT_EQ(back.frozenBadge[i + 1],
                (std::vector<std::string>{"OPRIT", "pasul " + std::to_string(move),
                                          "din " + std::to_string(n), "Spațiu ▶", "← înapoi"}));
    }
    EXPECT_EQ(back.frozen[n + 1], plain.atMarks[0]) << "back from the first stays on the first";
    EXPECT_EQ(back.atPrompt, plain.atPrompt);

    // Home, then on one move at a time; End on the last stays.
    const Trace on = Traced(method, values, [&](TestConsole& c) {
      c.PressAtPause(0, PressOfKey(hid::kHome));
      for (size_t i = 1; i < n; ++i) c.PressWhenFrozen(PressOfKey(i % 2 ? hid::kRight : hid::kPageDown));
      c.PressWhenFrozen(PressOfKey(hid::kEnd));
      c.PressWhenFrozen(PressOfSpace());
    });
    ASSERT_EQ(on.frozen.size(), n + 1);
    for (size_t move = 1; move <= n; ++move) {
      EXPECT_EQ(on.frozen[move - 1], plain.atMarks[move - 1]) << "move " << move;
      EXPECT_EQ(on.frozenStatus[move - 1], Step(move, n));
    }
    EXPECT_EQ(on.frozen[n], plain.atMarks[n - 1]);
    EXPECT_EQ(on.atPrompt, plain.atPrompt);
    EXPECT_EQ(on.music, plain.music) << "the music hears nothing of the moves back and on";
    EXPECT_EQ(back.music, plain.music);
  });
}

TEST(MoveReplay, ARunResumedAfterGoingBackHasAPlainRunsMovesAndPausesFromThere) {
  ForEveryDemonstrationOn(kVectors, [](const Method& method, const std::vector<int>& values) {
    const Trace plain = Traced(method, values);
    const size_t n = plain.atMarks.size();
    for (size_t k : {size_t{1}, (n + 1) / 2, n - 1}) {
      if (k < 1 || k >= n) continue;
      SCOPED_TRACE("back to move " + std::to_string(k));
      // Frozen at move k + 1 by Home and steps on, back to k, then resumed by a stray key.
      const Trace resumed = Traced(method, values, [&](TestConsole& c) {
        c.PressAtPause(0, PressOfKey(hid::kHome));
        for (size_t i = 1; i <= k; ++i) c.PressWhenFrozen(PressOfSpace());
        c.PressWhenFrozen(PressOfKey(hid::kLeft));
        c.PressWhenFrozen(PressOfLetter('q'));
      });
      ASSERT_EQ(resumed.frozen.size(), k + 2);
      EXPECT_EQ(resumed.frozen.back(), plain.atMarks[k - 1]);
      const std::vector<std::string> rest(
          resumed.chart.begin() + static_cast<long>(resumed.frozenChart.back()), resumed.chart.end());
      const std::vector<std::string> plainRest(
          plain.chart.begin() + static_cast<long>(plain.chartAtMarks[k - 1]), plain.chart.end());
      EXPECT_EQ(rest, plainRest);
      EXPECT_EQ(resumed.marks - resumed.frozenMarks.back(), n - k);
      EXPECT_EQ(resumed.elapsed - resumed.frozenElapsed.back(), plain.elapsed - plain.elapsedAtMarks[k - 1]);
      EXPECT_EQ(resumed.atPrompt, plain.atPrompt);
      EXPECT_EQ(resumed.music, plain.music);
    }
  });
}

TEST(MoveReplay, BackMidMoveGoesToThatMovesStartAndRunningRightStepsOn) {
  const Method bubble{"Bubble", BubbleScreen().run};
  const std::vector<int> values = kVectors[1];
  const Trace plain = Traced(bubble, values);
  // Pause 50 lies inside move 2's lift; Left there, running, freezes at move 2's start.
  const Trace back = Traced(bubble, values, [](TestConsole& c) {
    c.PressAtPause(50, PressOfKey(hid::kLeft));
    c.PressWhenFrozen(PressOfKey(hid::kRight));  // on through move 2: frozen at move 3
    c.PressWhenFrozen(PressOfEsc());
  });
  ASSERT_EQ(back.frozen.size(), 2u);
  EXPECT_EQ(back.frozen[0], plain.atMarks[1]);
  EXPECT_EQ(back.frozen[1], plain.atMarks[2]);
}

// Every press of the keys that go on and back counts, those pressed while a move runs too:
// Right and Page Down each add a move to the one the animation freezes at, Left takes one
// away (the first, in a move's run, back to that move's own start), as the title and the
// badge then say; never past the last move, where the closing prompt follows a step on.
// Bubble sort on ten values at an eighth of the pace (set as its first pause begins), the
// presses 200 ms of virtual time apart from 100 ms into the move they begin in, in the run
// of that move but where a freeze comes between (the number of presses given by a freeze
// says which came before it).
TEST(MoveReplay, EveryPressOnOrBackCountsThoseWhileAMoveRunsToo) {
  const Method bubble{"Bubble", BubbleScreen().run};
  const std::vector<int> values = kVectors[4];
  const Trace plain = Traced(bubble, values);
  const int n = static_cast<int>(plain.atMarks.size());
  ASSERT_GE(n, 8);
  const KeyStrokeEvents right = PressOfKey(hid::kRight), pageDown = PressOfKey(hid::kPageDown),
                        left = PressOfKey(hid::kLeft), space = PressOfSpace();
  struct Freeze {
    int move;
    bool atStart;    // where the move begins: its screen is the one it showed going forward
    size_t pressed;  // of the case's presses, those given by then
  };
  struct Case {
    std::string name;
    int during;  // the move in whose run the presses begin
    std::vector<KeyStrokeEvents> presses;
    std::vector<Freeze> freezes;  // where the run stands frozen, in order
  } cases[] = {
      {"three Right from move 1", 1, {right, right, right}, {{4, true, 3}}},
      {"three Page Down from move 1", 1, {pageDown, pageDown, pageDown}, {{4, true, 3}}},
      {"Right and Page Down from move 2", 2, {right, pageDown}, {{4, true, 2}}},
      // Left in a move's run freezes at once where it begins: the next presses come frozen.
      {"three Left from move 5", 5, {left, left, left}, {{5, true, 1}, {4, true, 2}, {3, true, 3}}},
      {"Right, Right, Left from move 1", 1, {right, right, left}, {{2, true, 3}}},
      {"Right, Left from move 1", 1, {right, left}, {{1, true, 2}}},
      {"Right, Right, Left, Left from move 3", 3, {right, right, left, left}, {{3, true, 4}}},
      {"Left, Right, Right from move 5", 5, {left, right, right}, {{5, true, 1}, {7, true, 3}}},
      {"Right, Right, End from move 1", 1, {right, right, PressOfKey(hid::kEnd)}, {{n, true, 3}}},
      {"Right, Right, Home from move 3", 3, {right, right, PressOfKey(hid::kHome)}, {{1, true, 3}}},
      // Space freezes the step where it stands, and steps on one move from there, as Right does.
      {"three Right, Space, Space from move 1",
       1,
       {right, right, right, space, space},
       {{1, false, 4}, {2, true, 5}}},
      {"three Right, Space, Right from move 1",
       1,
       {right, right, right, space, right},
       {{1, false, 4}, {2, true, 5}}},
      {"four Right from the move before the last", n - 1, {right, right, right, right}, {{n, true, 4}}},
      {"three Page Down from the move two before the last",
       n - 2,
       {pageDown, pageDown, pageDown},
       {{n, true, 3}}},
      {"Right in the last move runs on to the closing prompt", n, {right}, {}},
      {"two Right in the last move", n, {right, right}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Trace t = Traced(bubble, values, [&](TestConsole& console) {
      for (int i = 0; i < PauseSpeed::kMostHalvings; ++i) console.PressAtPause(0, PressOfMinus());
      for (size_t i = 0; i < c.presses.size(); ++i)
        console.PressAfterMark(static_cast<uint64_t>(c.during - 1), Ms(100 + 200 * static_cast<int>(i)),
                               c.presses[i]);
      console.PressWhenFrozen(PressOfLetter('q'));  // ends the last freeze: on to the closing prompt
    });
    EXPECT_EQ(t.frozen.size(), c.freezes.size())
        << "frozen at moves " << testing::PrintToString(t.frozenMove);
    if (t.frozen.size() != c.freezes.size()) continue;
    for (size_t i = 0; i < c.freezes.size(); ++i) {
      const Freeze& f = c.freezes[i];
      SCOPED_TRACE("freeze " + std::to_string(i) + ", at move " + std::to_string(f.move));
      EXPECT_EQ(t.frozenMove[i], f.move);
      EXPECT_EQ(c.presses.size() + 1 - t.frozenPressesLeft[i], f.pressed) << "the presses given by then";
      EXPECT_EQ(t.frozenStatus[i],
                "oprit, viteza x1/8 - pasul " + std::to_string(f.move) + " din " + std::to_string(n));
      ASSERT_GE(t.frozenBadge[i].size(), 3u);
      EXPECT_EQ(
          std::vector<std::string>(t.frozenBadge[i].begin(), t.frozenBadge[i].begin() + 3),
          (std::vector<std::string>{"OPRIT", "pasul " + std::to_string(f.move), "din " + std::to_string(n)}));
      if (f.atStart) {
        EXPECT_EQ(t.frozen[i], plain.atMarks[static_cast<size_t>(f.move - 1)]);
      }
    }
    EXPECT_EQ(t.pressesLeft, c.freezes.empty() ? 1u : 0u) << "every press given, and the last freeze ended";
    EXPECT_EQ(t.atPrompt, plain.atPrompt) << "the closing prompt follows";
    EXPECT_EQ(t.music, plain.music);
  }
}

TEST(MoveReplay, EscTheBreakKeysAndAQuitStillEndWhatTheyEndAfterGoingBack) {
  const Method insertion{"DirectInsertion", DirectInsertionScreen().run};
  const std::vector<int> values = kVectors[4];
  const Trace plain = Traced(insertion, values);
  struct Case {
    std::string name;
    KeyStrokeEvents press;
    int exitCode;  // -1: back to the menu
  } cases[] = {
      {"Esc", PressOfEsc(), -1},
      {"Ctrl+C", {KeyDown(hid::kA + ('c' - 'a'), 'c', kModLeftCtrl)}, 255},
      {"Ctrl+Break", PressOfKey(hid::kPause, kModLeftCtrl), 255},
      {"quit", {Quit(3)}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Trace left = Traced(insertion, values, [&](TestConsole& console) {
      console.PressAtPause(0, PressOfKey(hid::kEnd));
      console.PressWhenFrozen(PressOfKey(hid::kLeft));
      console.PressWhenFrozen(c.press);
    });
    EXPECT_EQ(left.exitCode, c.exitCode);
    ASSERT_EQ(left.frozen.size(), 2u);
    EXPECT_EQ(left.frozen[1], plain.atMarks[plain.atMarks.size() - 2]);
    if (c.exitCode == -1) {
      EXPECT_EQ(left.music, plain.music);
      EXPECT_EQ(LitPixels(), 0) << "the menu's cleared screen";
    }
    if (c.exitCode == 255) {
      EXPECT_TRUE(left.atPrompt.empty()) << "ended at the prompt's key read";
    }
  }
}

}  // namespace
