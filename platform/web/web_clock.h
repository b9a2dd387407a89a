#pragma once
// The page's clock, performance.now(). A page shows nothing while the program holds the
// browser's only thread, and a yield to the browser costs a whole display frame (timers in
// a chain are clamped to 4 ms), so a sleep yields only when the pause outlasts the next
// frame, or when the program has kept the thread for a whole frame; a short step of an
// animation between two frames is spun, and the console core's pace makes good the rest.

#include <cstdint>
#include <functional>

#include "platform/console_backend.h"

class WebClock final : public ConsoleClock {
 public:
  Micros Now() override;
  void SleepUntil(Micros when) override;
  void SpinUntil(Micros when) override;

  // A pause of `ms` starts now; no step of it ends before half of that, whatever the pace
  // makes good.
  void PauseBegins(uint16_t ms);
  // Gives the thread to the browser until its next display frame (or `until`, in a hidden
  // page that draws no frames).
  void YieldToFrame(Micros until);

  // Runs before each yield, while the program still holds the thread.
  std::function<void()> beforeYield;

 private:
  Micros pauseEarliestEnd_ = 0;
  Micros lastFrame_ = 0;
};
