#pragma once
// The SDL window's events, and SIGTERM, as the console core's events.

#include <SDL.h>

#include <functional>
#include <utility>

#include "platform/console/console_backend.h"

class SdlEventSource final : public ConsoleEventSource {
 public:
  // Events are read only while the window is open.
  void SetWindowOpen(bool open) { windowOpen_ = open; }
  // Where a click on the window lies in the picture's 640 by 480: false off the picture.
  using PicturePointOf = std::function<bool(int windowX, int windowY, int& x, int& y)>;
  void SetPicturePoint(PicturePointOf pointOf) { pointOf_ = std::move(pointOf); }
  bool Poll(ConsoleEvent& event) override;
  // Blocks until an event comes; a signal (platform/sdl/process_signals.h) wakes it too.
  bool Wait(ConsoleEvent& event, Micros timeout) override;

 private:
  static constexpr Micros kClosedWaitMicros = 10000;
  // An animation polls between its short pauses, hundreds of times a second; asking the
  // display for its events costs a round trip each time, so it is asked at most this often,
  // while events already in SDL's queue are taken at every poll.
  static constexpr Uint64 kPumpGapMicros = 4000;
  // The event the core needs from an SDL event; false for the events it has no use for.
  bool Translate(const SDL_Event& sdl, ConsoleEvent& event) const;
  bool windowOpen_ = false;
  Uint64 lastPump_ = 0;  // SDL's performance counter at the last asking, 0 for never
  PicturePointOf pointOf_;
};
