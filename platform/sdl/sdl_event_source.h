#pragma once
// The SDL window's events, and SIGTERM, as the console core's events.

#include "platform/console/console_backend.h"

class SdlEventSource final : public ConsoleEventSource {
 public:
  // Events are read only while the window is open.
  void SetWindowOpen(bool open) { windowOpen_ = open; }
  bool Poll(ConsoleEvent& event) override;
  // Blocks until an event comes; a signal (platform/sdl/process_signals.h) wakes it too.
  bool Wait(ConsoleEvent& event, Micros timeout) override;

 private:
  static constexpr Micros kClosedWaitMicros = 10000;
  bool windowOpen_ = false;
};
