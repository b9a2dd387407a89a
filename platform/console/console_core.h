#pragma once
// The rules every real console shares, over a backend's clock, events and presenter: key
// presses become PC keystrokes in the type-ahead buffer, the break keys request a break,
// the Pause key freezes the program until the next key, Alt+Enter toggles full screen,
// pauses keep their pace, and the screen is shown from inside pauses and key waits.
//
// The teacher's controls (platform/keys/control_keys.h) live here too, so that every backend has
// them: inside a pause, Pause or Space freezes the animation and, frozen, steps it on to
// the start of its next move; Esc leaves the demonstration (platform/console/animation_leave.h);
// every other key is dropped rather than typed ahead. At any time + and - change the pace,
// M turns the music off and on, and the lesson panel's keys ask the presenter to show or hide
// the panel (C), make its text larger or smaller (Ctrl and =, Ctrl and -) and show its code in
// C++ or pseudocode (L); the presenter hears what is in force.
//
// In a demonstration that can go back (platform/console/move_replay.h), Left, Backspace and Page Up
// go back a move, Home to the first and End on to the last, each frozen there; Right and
// Page Down run through one move as Space does while frozen. Every press counts: pressed
// again while the move runs, Right and Page Down run through one move more each, never
// past the last, and Left takes one of them back. The core keeps where the demonstration is
// and runs its catch-ups: no pause takes time and nothing is shown until the move asked for
// begins.
//
// The presenter is told what to draw over the picture: a badge while frozen, a notice for a
// while after the pace or the music changed, and the help screen, which F1 opens at any
// time and any key closes (the program stands frozen meanwhile).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/console/console.h"
#include "platform/console/console_backend.h"
#include "platform/console/move_replay.h"
#include "platform/console/pause_pace.h"
#include "platform/console/pause_speed.h"
#include "platform/console/screen_refresh.h"
#include "platform/keys/control_keys.h"
#include "platform/keys/key_buffer.h"
#include "platform/keys/key_press.h"

class ConsoleCore {
 public:
  // With no screen open, a pause looks at the events this often, and spins its last
  // stretch, since a sleep overshoots by tens of microseconds.
  static constexpr Micros kPollMicros = 4000;
  static constexpr Micros kSpinMicros = 120;
  // A wait for events inside a pause is kept this much shorter than the pause, and a
  // shorter wait is a plain sleep: an event wait counts whole milliseconds.
  static constexpr Micros kEventWaitMicros = 2000;

  ConsoleCore(ConsoleClock& clock, ConsoleEventSource& events, ScreenPresenter& presenter);

  // The screen opened, to be shown every `frameInterval` microseconds, and told what is in
  // force (the defaults, at a start); or it closed.
  void ScreenOpened(Micros frameInterval);
  void ScreenClosed() { refresh_.Close(); }

  // Console::UseStartingControls: the pace and the music from now on, full screen as the
  // screen opens.
  void UseStartingControls(const StartingControls& controls);
  // The screen opened: to full screen where the run starts so. ScreenOpened does this; a
  // console that shows nothing, and so opens no refresh, calls it alone.
  void GoFullScreenIfAsked();
  // Console::ShowNotice: the notice over the picture that a change of pace shows, saying
  // `text` for as long; none in a catch-up, which shows nothing.
  void ShowNotice(std::string text);
  // Console::ShowExercise: what an exercise shows over the picture, from now on; nothing of it
  // in a catch-up. While its summary stands, the replay's keys act at the closing prompt too.
  void ShowExercise(const ExerciseDisplay& display);

  // Console::Pause, Console::WaitForKeystroke and Console::MarkMoveBegins.
  void Pause(uint16_t ms);
  void WaitForKeystroke();
  void MarkMoveBegins();
  // A pause that ran ahead of the clock ended before its time, unseen: a key wait after it
  // begins at that time, taking events meanwhile, so that every wait begins when the pauses
  // before it say. WaitForKeystroke does this first; a backend that tells the page of the
  // wait may call it before it does.
  void WaitOutRunAhead();

  bool Frozen() const { return frozen_; }
  bool HelpOpen() const { return helpOpen_; }
  // A step is under way: the animation freezes again where a move begins, the next one or,
  // after more presses of Right or Page Down, a later one.
  bool Stepping() const { return stepsLeft_ > 0; }
  bool Muted() const { return muted_; }
  // The lesson panel's text step (Ctrl and =, Ctrl and -), kept for the whole run.
  int PanelTextStep() const { return panelTextStep_; }
  const PauseSpeed& Speed() const { return speed_; }
  const PausePace& Pace() const { return pace_; }
  // All the time spent frozen so far.
  Micros FrozenMicros() const { return frozenMicros_; }
  MoveReplay& Replay() { return replay_; }
  const MoveReplay& Replay() const { return replay_; }
  // The keystrokes typed ahead: the core fills them, the program's key reads take them.
  KeyBuffer& TypeAhead() { return typeAhead_; }
  // While true, Esc in a pause leaves the animation; gives what was in force before.
  bool SetAnimationLeavable(bool leavable) { return std::exchange(leavable_, leavable); }
  bool AnimationLeavable() const { return leavable_; }

 private:
  void TakeEvents();
  void Dispatch(const ConsoleEvent& event);
  void KeyDown(const KeyPress& key);
  // The key presses of the teacher's controls; true when the key was one and is used up.
  bool AnyTimeControl(Control control, const KeyPress& key);
  void KeyDownFrozen(Control control, const KeyPress& key);
  // The moves back and on of a replayable demonstration; true when the key was one of them.
  bool ReplayControl(Control control, const KeyPress& key);
  // F9 in a demonstration that can write GIFs: one from the move shown to the end, then back
  // at that move's start, frozen; true when the key was it.
  bool GifControl(Control control, const KeyPress& key);
  // Print Screen anywhere, F10 in an animation: the presenter writes the screen as shown.
  bool PictureControl(Control control, const KeyPress& key);
  // To the start of move `move`, frozen there: on from here, or from the demonstration's start.
  void GoToMove(int move);
  // A catch-up reached its move: the picture of that move's start, frozen.
  void FreezeWhereCaughtUp();
  void TypeText(const ConsoleEvent& event);
  // A click on the picture: the digit of the bar under it, where a question waits for one.
  void PictureClicked(int x, int y);
  // Waits while frozen; returns the time it waited.
  Micros StayFrozen();
  // Waits for the next event, or until a frame can show what is still to be shown.
  void WaitForEvent();
  // Waits for an event until `when`, or sleeps there.
  void WaitForEventUntil(Micros when);
  void SetFrozen(bool frozen);
  // Esc in a demonstration's animation: throws AnimationLeft.
  [[noreturn]] void LeaveAnimation();
  // Tells the presenter the status and what to draw over the picture, where they changed.
  void ShowStatusIfChanged();
  OnScreenDisplay Display() const;
  void ShowIfDue();
  void Notice(std::string notice);
  void OpenHelp();
  void CloseHelp();

  ConsoleClock& clock_;
  ConsoleEventSource& events_;
  ScreenPresenter& presenter_;
  ScreenRefresh refresh_;
  PausePace pace_;
  PauseSpeed speed_;
  bool frozen_ = false;
  // How many moves a step still begins: it freezes where the last of them begins (0: no
  // step under way).
  int stepsLeft_ = 0;
  bool muted_ = false;
  int panelTextStep_ = 0;
  // Frozen right where a move begins (so back goes to the move before it).
  bool atMoveStart_ = false;
  MoveReplay replay_;
  KeyBuffer typeAhead_;
  bool leavable_ = false;
  // Inside a pause, or frozen where a move begins: an animation runs.
  bool animating_ = false;
  Micros frozenMicros_ = 0;
  // The deadline of the last pause, where it ended ahead of the clock; else 0.
  Micros aheadUntil_ = 0;
  std::string shownStatus_;
  OnScreenDisplay shownDisplay_;
  std::string notice_;
  Micros noticeUntil_ = 0;
  ExerciseDisplay exercise_;
  bool helpOpen_ = false;
  bool frozenBeforeHelp_ = false;
  // Asked for before the screen opened: full screen once it does.
  bool fullScreenAtOpen_ = false;
  // The key that ended a freeze is swallowed, and so is the text it typed, which follows it;
  // so are the controls' keys and every key pressed during an animation.
  bool swallowText_ = false;
  // The key press whose text comes next: a key that types its character as text, until the
  // text came or another key was pressed.
  std::optional<KeyPress> lastKeyDown_;
};
