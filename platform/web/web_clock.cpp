#include "platform/web/web_clock.h"

#include <emscripten.h>

#include <algorithm>

namespace {

constexpr Micros kFrameMicros = 1000000 / 60;
// A frame's callback comes a little after the frame's start; a pause that ends this close
// after the next frame is better waited out on the spot than across a frame.
constexpr Micros kFrameSlack = 2000;

// Resolves at the next animation frame, or after `ms` when the page draws none.
// clang-format off
EM_ASYNC_JS(double, WaitForAnimationFrame, (double ms), {
  return await new Promise(function(resolve) {
    let done = false;
    function finish() {
      if (!done) {
        done = true;
        resolve(performance.now());
      }
    }
    requestAnimationFrame(finish);
    setTimeout(finish, Math.max(ms, 20));
  });
});
// clang-format on

}  // namespace

Micros WebClock::Now() { return static_cast<Micros>(emscripten_get_now() * 1000.0); }

void WebClock::PauseBegins(uint16_t ms) { pauseEarliestEnd_ = Now() + Micros{ms} * 500; }

void WebClock::SleepUntil(Micros when) {
  Micros now = Now();
  Micros nextFrame = lastFrame_ + kFrameMicros;
  bool heldAFrame = now >= nextFrame;
  bool pauseOutlastsFrame = std::max(when, pauseEarliestEnd_) + kFrameSlack >= nextFrame;
  if (heldAFrame || pauseOutlastsFrame) {
    YieldToFrame(when);
    return;
  }
  SpinUntil(when);
}

void WebClock::SpinUntil(Micros when) {
  while (Now() < when) {
  }
}

void WebClock::YieldToFrame(Micros until) {
  if (beforeYield) beforeYield();
  WaitForAnimationFrame(static_cast<double>(until - Now()) / 1000.0);
  lastFrame_ = Now();
}
