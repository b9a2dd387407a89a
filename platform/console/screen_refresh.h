#pragma once
// When to show the framebuffer, and how much of it: at most once a display frame, only
// the box that changed since the last time, and the whole screen after the window changed.

#include <cstdint>

#include "platform/console/console_backend.h"

class ScreenRefresh {
 public:
  // The screen is open, refreshed every `frameInterval` microseconds; first of all whole.
  void Open(Micros frameInterval);
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  // The window was exposed, resized or sent to or from full screen.
  void WholeScreenDue() { wholeScreenDue_ = true; }

  // Shows what changed, when there is something to show and a frame's time has passed
  // since the last showing.
  void ShowIfDue(ScreenPresenter& presenter, ConsoleClock& clock);
  // Something waits to be shown: the screen is open and changed since it was last shown.
  bool HasSomethingToShow() const;
  // The earliest time the next frame may be shown.
  Micros NextFrameAt() const { return shownAt_ + frameInterval_; }

 private:
  bool open_ = false;
  bool wholeScreenDue_ = true;
  uint64_t shownVersion_ = ~uint64_t{0};
  Micros shownAt_ = 0;
  Micros frameInterval_ = 1000000 / 60;
};
