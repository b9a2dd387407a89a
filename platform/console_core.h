#pragma once
// The rules every real console shares, over a backend's clock, events and presenter: key
// presses become PC keystrokes in the type-ahead buffer, the break keys request a break,
// the Pause key freezes the program until the next key, Alt+Enter toggles full screen,
// pauses keep their pace, and the screen is shown from inside pauses and key waits.

#include <cstdint>

#include "platform/console_backend.h"
#include "platform/pause_pace.h"
#include "platform/screen_refresh.h"

class ConsoleCore {
 public:
  // How often a wait looks at the events and the screen.
  static constexpr Micros kPollMicros = 4000;
  static constexpr Micros kKeyWaitSliceMicros = 10000;
  // The last stretch of a pause is spun rather than slept, since a sleep overshoots by tens
  // of microseconds.
  static constexpr Micros kSpinMicros = 120;

  ConsoleCore(ConsoleClock& clock, ConsoleEventSource& events, ScreenPresenter& presenter);

  // The screen opened, to be shown every `frameInterval` microseconds; or it closed.
  void ScreenOpened(Micros frameInterval) { refresh_.Open(frameInterval); }
  void ScreenClosed() { refresh_.Close(); }

  // Console::Pause and Console::WaitForKeystroke.
  void Pause(uint16_t ms);
  void WaitForKeystroke();

  bool Frozen() const { return frozen_; }
  const PausePace& Pace() const { return pace_; }

 private:
  void TakeEvents();
  void Dispatch(const ConsoleEvent& event);
  void KeyDown(const KeyPress& key);
  void TypeText(const ConsoleEvent& event);
  // Waits while frozen; returns the time it waited.
  Micros StayFrozen();
  void ShowIfDue() { refresh_.ShowIfDue(presenter_, clock_); }

  ConsoleClock& clock_;
  ConsoleEventSource& events_;
  ScreenPresenter& presenter_;
  ScreenRefresh refresh_;
  PausePace pace_;
  bool frozen_ = false;
  // The key that ended a freeze is swallowed, and so is the text it typed, which follows it.
  bool swallowText_ = false;
};
