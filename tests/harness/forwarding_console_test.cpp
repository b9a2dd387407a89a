// The tools' and benchmarks' consoles stand over the real one through ForwardingConsole: each
// call reaches the console beneath with its arguments and comes back with its answer, and a
// demonstration run through it steps and counts its moves as on the console beneath.

#include "tests/harness/forwarding_console.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/demonstration_bracket.h"
#include "demos/demos.h"
#include "platform/console/move_replay.h"
#include "tests/demos/demo_fixture.h"

namespace {

// Thrown by RecordingConsole::Terminate instead of ending the process, so the test can go on and
// check the code that reached it.
struct Terminated {
  int code;
};

// Writes down every call, and answers with values a forwarder could not make up.
class RecordingConsole final : public Console {
 public:
  std::vector<std::string> calls;
  // The test compares the addresses of this object and of typeAhead with what the forwarder
  // returns, so handing back a copy or another object fails.
  MoveReplay replay;
  KeyBuffer typeAhead;
  bool leavable = false;

  bool OpenScreen() override {
    calls.push_back("OpenScreen");
    return true;
  }
  void CloseScreen() override { calls.push_back("CloseScreen"); }
  void Pause(uint16_t ms) override { calls.push_back("Pause " + std::to_string(ms)); }
  void WaitForKeystroke() override { calls.push_back("WaitForKeystroke"); }
  KeyBuffer& TypeAhead() override {
    calls.push_back("TypeAhead");
    return typeAhead;
  }
  TimeOfDay Now() override {
    calls.push_back("Now");
    // Four different values, so fields swapped or dropped on the way back would show.
    return {13, 7, 42, 99};
  }
  void MarkMoveBegins() override { calls.push_back("MarkMoveBegins"); }
  MoveReplay* Replay() override {
    calls.push_back("Replay");
    return &replay;
  }
  bool SetAnimationLeavable(bool now) override {
    calls.push_back(std::string("SetAnimationLeavable ") + (now ? "true" : "false"));
    // Answers with the setting before this call and keeps the new one, so the answer depends on
    // the calls made earlier.
    return std::exchange(leavable, now);
  }
  void UseStartingControls(const StartingControls& controls) override {
    // Muted and full screen add words only when set: -2 with both gives "UseStartingControls -2
    // muted full screen".
    calls.push_back("UseStartingControls " + std::to_string(controls.speedHalvings) +
                    (controls.muted ? " muted" : "") + (controls.fullScreen ? " full screen" : ""));
  }
  void ShowNotice(const std::string& text) override { calls.push_back("ShowNotice " + text); }
  void ShowExercise(const ExerciseDisplay& display) override {
    calls.push_back("ShowExercise " + ScoreWords(display.right, display.asked));
  }
  int SpeedHalvings() override {
    calls.push_back("SpeedHalvings");
    return 2;
  }
  [[noreturn]] void Terminate(int exitCode) override {
    calls.push_back("Terminate " + std::to_string(exitCode));
    // The function is declared never to return, so it has to leave by an exception.
    throw Terminated{exitCode};
  }
};

TEST(ForwardingConsole, HandsEveryCallOnWithItsArgumentsAndAnswer) {
  RecordingConsole real;
  ForwardingConsole forwarding(real);
  // Calls go through the base class, as the program makes them, so the forwarder's overrides are
  // what is tested.
  Console& console = forwarding;

  EXPECT_TRUE(console.OpenScreen());
  console.Pause(250);
  console.WaitForKeystroke();
  EXPECT_EQ(&console.TypeAhead(), &real.typeAhead);
  const TimeOfDay now = console.Now();
  console.MarkMoveBegins();
  EXPECT_EQ(console.Replay(), &real.replay);
  // The recorder starts at false, so setting true answers false and setting false then answers
  // true; a forwarder with a fixed answer fails one of the two.
  EXPECT_FALSE(console.SetAnimationLeavable(true));
  EXPECT_TRUE(console.SetAnimationLeavable(false));
  console.UseStartingControls({.speedHalvings = -2, .muted = true, .fullScreen = true});
  console.ShowNotice("valori egale");
  ExerciseDisplay exercise;
  exercise.right = 2;
  exercise.asked = 3;
  console.ShowExercise(exercise);
  EXPECT_EQ(console.SpeedHalvings(), 2);
  console.CloseScreen();
  try {
    console.Terminate(3);
    // Reached only if the exception did not pass through the forwarder.
    ADD_FAILURE() << "Terminate came back";
  } catch (const Terminated& terminated) {
    EXPECT_EQ(terminated.code, 3);
  }

  EXPECT_EQ(now.hours, 13);
  EXPECT_EQ(now.minutes, 7);
  EXPECT_EQ(now.seconds, 42);
  EXPECT_EQ(now.hundredths, 99);
  // The whole log is compared, so a call that is lost, doubled, out of order or given other
  // arguments fails here.
  EXPECT_EQ(real.calls,
            (std::vector<std::string>{
                "OpenScreen", "Pause 250", "WaitForKeystroke", "TypeAhead", "Now", "MarkMoveBegins", "Replay",
                "SetAnimationLeavable true", "SetAnimationLeavable false",
                "UseStartingControls -2 muted full screen", "ShowNotice valori egale",
                "ShowExercise corecte 2 din 3", "SpeedHalvings", "CloseScreen", "Terminate 3"}));
}

// What one run leaves to compare: the marks the test console counted, the replay's move count at
// the last mark, the elapsed microseconds, and the screen at the last key wait.
struct BracketRun {
  uint64_t marks = 0;
  int movesCounted = 0;
  uint64_t elapsed = 0;
  std::vector<uint8_t> atPrompt;
};

// Bubble sort through the menu's bracket, on the test console itself or through a forwarder.
BracketRun RunBubbleSort(bool throughForwarder) {
  Harness h;
  // Strictly descending, so all ten pairs are out of order and the sort has bars to move.
  const WorkingVector vector = WorkingVectorOf({90, 70, 50, 30, 10});
  ForwardingConsole forwarding(h.console);
  // Harness has already put its own console in force; this places the forwarder over it.
  if (throughForwarder) UseConsole(forwarding);
  BracketRun run;
  h.console.Type("  ");  // the closing prompt's key
  // Reads the count from the test console's own core in both runs; each mark overwrites it, so the
  // last one stays.
  h.console.onMark = [&](uint64_t) { run.movesCounted = h.console.Core().Replay().Moves(); };
  h.console.onKeyWait = [&] { run.atPrompt = Snapshot(); };
  ElementBuffer buffer;
  RunDemonstrationBracket(BubbleSortDemo, vector, buffer);
  run.marks = h.console.markCount;
  run.elapsed = h.console.elapsedMicros;
  // The forwarder is destroyed before the harness, whose destructor still closes the graphics, so
  // the console in force must not be the forwarder by then.
  UseConsole(h.console);
  return run;
}

TEST(ForwardingConsole, ADemonstrationThroughItMarksAndCountsItsMovesAsBeneath) {
  const BracketRun direct = RunBubbleSort(false);
  const BracketRun forwarded = RunBubbleSort(true);
  // Without these two checks, runs that marked and counted nothing would compare equal and pass.
  ASSERT_GT(direct.marks, 0u);
  ASSERT_GT(direct.movesCounted, 0);
  EXPECT_EQ(forwarded.marks, direct.marks);
  EXPECT_EQ(forwarded.movesCounted, direct.movesCounted);
  EXPECT_EQ(forwarded.elapsed, direct.elapsed);
  EXPECT_EQ(forwarded.atPrompt, direct.atPrompt);
}

}  // namespace
