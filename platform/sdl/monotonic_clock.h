#pragma once
// The machine's monotonic clock, with sleeps that wake on time.

#include "platform/console/console_backend.h"

class MonotonicClock final : public ConsoleClock {
 public:
  MonotonicClock();
  Micros Now() override;
  void SleepUntil(Micros when) override;
  void SpinUntil(Micros when) override;
};
