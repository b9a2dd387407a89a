#include "platform/web/web_clock.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/web/page_wait.h"

namespace {

// The display's frames, 60 a second, counted from the page's time origin.
constexpr double kDisplayFrameMs = 1000.0 / 60;

}  // namespace

Micros WebClock::Now() { return static_cast<Micros>(emscripten_get_now() * 1000.0); }

void WebClock::SleepUntil(Micros when) {
  if (beforeYield) beforeYield();
  WaitInPage(static_cast<double>(std::max<Micros>(when - Now(), 0)) / 1000.0, false);
}

void WebClock::SpinUntil(Micros when) {
  while (Now() < when) {
  }
}

void WebClock::SleepUntilFrame(Micros when) {
  if (beforeYield) beforeYield();
  // The first display frame at or after `when`: the showing goes to the screen at the
  // browser's next frame, so one a display frame is all that can be seen. A timer, not an
  // animation frame, wakes the program: an animation frame makes the browser lay out and
  // composite the whole page again, which costs it more than the program's showing.
  const double frameMs = std::ceil(static_cast<double>(when) / 1000.0 / kDisplayFrameMs) * kDisplayFrameMs;
  WaitInPage(std::max(frameMs - emscripten_get_now(), 0.0), false);
}
