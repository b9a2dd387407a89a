#pragma once
// The page's clock, performance.now(). A page shows nothing while the program holds the
// browser's only thread, so every wait gives the thread back: a sleep until a timer, and a
// sleep until a frame may be shown until the next of the display's frames, as the page's
// animation frames tell them, where what the program drew goes to the screen.

#include <functional>

#include "platform/console/console_backend.h"

class WebClock final : public ConsoleClock {
 public:
  // The console core is told a frame a little shorter than the display's, so that a timer
  // that wakes the program a little late never makes it miss the next frame.
  static constexpr Micros kFrameMicros = 1000000 / 60 - 4000;

  Micros Now() override;
  void SleepUntil(Micros when) override;
  // Only with no screen open, which the page never has while the program pauses.
  void SpinUntil(Micros when) override;
  void SleepUntilFrame(Micros when) override;

  // Runs before each wait, while the program still holds the thread.
  std::function<void()> beforeYield;
};
