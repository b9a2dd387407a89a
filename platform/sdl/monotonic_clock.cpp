/*
 * Reads CLOCK_MONOTONIC in microseconds and waits for absolute moments on that scale, by sleeping
 * or by spinning.
 */
#include "platform/sdl/monotonic_clock.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

MonotonicClock::MonotonicClock() {
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);  // wake from sleeps on time, not 50 us late
}

Micros MonotonicClock::Now() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<Micros>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void MonotonicClock::SleepUntil(Micros when) {
  timespec ts{static_cast<time_t>(when / 1000000), static_cast<long>(when % 1000000) * 1000};
  // The deadline is absolute, so a sleep resumed after a signal does not run longer.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

void MonotonicClock::SpinUntil(Micros when) {
  while (Now() < when) {
  }
}
