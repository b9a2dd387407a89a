#pragma once
// A console clock that moves only when it is told to sleep, spin or wait.

#include <algorithm>

#include "platform/console/console_backend.h"

class VirtualClock final : public ConsoleClock {
 public:
  Micros now = 0;
  // Added to every wake-up, as a busy system wakes a program late.
  Micros lateBy = 0;
  Micros Now() override { return now; }
  void SleepUntil(Micros when) override { now = std::max(now, when) + lateBy; }
  void SpinUntil(Micros when) override { now = std::max(now, when) + lateBy; }
};
