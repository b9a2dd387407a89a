#include "platform/web/web_clock.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/web/page_wait.h"

namespace {

// A hidden page draws no frames: a sleep until one then ends by this time.
constexpr double kHiddenFrameMs = 20;

}  // namespace

Micros WebClock::Now() { return static_cast<Micros>(emscripten_get_now() * 1000.0); }

void WebClock::SleepUntil(Micros when) {
  if (beforeYield) beforeYield();
  WaitInPage(static_cast<double>(std::max<Micros>(when - Now(), 0)) / 1000.0, false, false);
}

void WebClock::SpinUntil(Micros when) {
  while (Now() < when) {
  }
}

void WebClock::SleepUntilFrame(Micros when) {
  if (beforeYield) beforeYield();
  WaitInPage(std::max(static_cast<double>(when - Now()) / 1000.0, kHiddenFrameMs), true, false);
}
