#pragma once
// The seam between the program and the machine it runs on. The real console is an SDL2
// window with the keyboard and the wall clock; the test console is the framebuffer alone,
// a script of keys and a virtual clock. Everything above platform/ sees only the services
// built on this (graphics.h, keyboard.h, delay.h).

#include <cstdint>
#include <string>

#include "platform/keys/key_buffer.h"
#include "platform/picture/on_screen_display.h"

class MoveReplay;

struct TimeOfDay {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

// The teacher's controls as a run starts, where its command line asks for other ones than
// the defaults: the pace (PauseSpeed's halvings, positive for faster), the music, and full
// screen as the screen opens.
struct StartingControls {
  int speedHalvings = 0;
  bool muted = false;
  bool fullScreen = false;
  friend bool operator==(const StartingControls&, const StartingControls&) = default;
};

class Console {
 public:
  virtual ~Console() = default;

  // Graphics adapter detection: opens the screen, or returns false when there is none.
  virtual bool OpenScreen() = 0;
  // Back to text mode.
  virtual void CloseScreen() = 0;

  // Waits `ms` milliseconds, taking in keys and showing the screen meanwhile.
  virtual void Pause(uint16_t ms) = 0;
  // Returns once the type-ahead buffer holds a keystroke or a break has been requested.
  virtual void WaitForKeystroke() = 0;
  // The keystrokes typed ahead, which the key reads take.
  virtual KeyBuffer& TypeAhead() = 0;

  virtual TimeOfDay Now() = 0;

  // The chart is about to begin one move of an animation: where a step through the
  // animation stops, and what a replay counts. A console that does not step says so by
  // doing nothing here.
  virtual void MarkMoveBegins() = 0;

  // Where a replayable demonstration stands (platform/console/move_replay.h); nullptr for a console
  // that cannot go back a move.
  virtual MoveReplay* Replay() = 0;
  // Whether Esc in a pause leaves the animation (platform/console/animation_leave.h); gives
  // what was in force before.
  virtual bool SetAnimationLeavable(bool leavable) = 0;

  // The controls to start with, before the screen opens; a console without the teacher's
  // controls keeps none of them.
  virtual void UseStartingControls(const StartingControls& controls) = 0;
  // Says `text` over the picture for a while, as the pace's and the music's notices do,
  // never in the framebuffer; a console with nothing to draw over says nothing.
  virtual void ShowNotice(const std::string& text) = 0;
  // What an exercise shows over the picture from now on (its score, its question, its
  // markers), never in the framebuffer; a console with nothing to draw over shows nothing.
  virtual void ShowExercise(const ExerciseDisplay& display) = 0;
  // The pace in force, in PauseSpeed's halvings (positive: faster); 0 for a console that
  // keeps none.
  virtual int SpeedHalvings() = 0;

  // Ends the process (or, in tests, the run) with this exit code. The exit hooks have run.
  [[noreturn]] virtual void Terminate(int exitCode) = 0;
};

// The local time of day by the wall clock, for the consoles that run in real time.
TimeOfDay WallClockTimeOfDay();

// The console in force before one is chosen: no screen, real time, and no keyboard, so a
// key wait ends the program with exit code 1.
Console& TheHeadlessConsole();

Console& ActiveConsole();
void UseConsole(Console& console);
// Back to the console in force before any was chosen: no screen, real time.
void UseHeadlessConsole();
