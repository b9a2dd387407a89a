#include "platform/web/web_clock.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/web/page_wait.h"

namespace {

// When to show what is drawn by `ms` (performance.now()'s time): a little into the first of
// the display's frames after it. The page's animation frames tell the display's times: ten
// frames in a row give its pace (their times are rounded, so over nine gaps, not one), then
// every two seconds one frame's time gives its phase again and, over all the time since the
// first, its pace more exactly. Until then a display of 60 frames a second is assumed.
// clang-format off
EM_JS(double, ShowingTimeMs, (double ms), {
  const frames = Module.displayFrames || (Module.displayFrames =
    { first: NaN, at: 0, interval: 1000 / 60, learntAt: -Infinity, learning: false });
  if (!frames.learning && performance.now() - frames.learntAt > 2000) {
    frames.learning = true;
    const times = [];
    const look = function(t) {
      times.push(t);
      if (isNaN(frames.first)) {
        if (times.length < 10) {
          requestAnimationFrame(look);
          return;
        }
        const span = t - times[0];
        const gap = Math.min.apply(null, times.slice(1).map(function(u, i) { return u - times[i]; }));
        if (gap >= 4) {
          frames.interval = span / Math.round(span / gap);  // a frame skipped is a gap of two
          frames.first = times[0];
        }
      } else {
        const count = Math.round((t - frames.first) / frames.interval);
        if (count >= 1 && Math.abs(t - frames.first - count * frames.interval) < frames.interval / 4)
          frames.interval = (t - frames.first) / count;
        else
          frames.first = NaN;  // another display, or another pace: learnt afresh
      }
      frames.at = t;
      frames.learntAt = performance.now();
      frames.learning = false;
    };
    requestAnimationFrame(look);
  }
  // A quarter of a frame into it: clear of the moment the browser begins its own frame, the
  // showing lands inside one display frame, never at the edge of two.
  const into = frames.at + frames.interval / 4;
  return into + Math.max(0, Math.ceil((ms - into) / frames.interval)) * frames.interval;
});
// clang-format on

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
  // Until the display's first frame at or after `when`, as an animation frame would, but by
  // a timer: an animation frame makes the browser lay out and composite the whole page
  // again, which costs it more than the program's showing; the canvas's own frames go to the
  // screen without one.
  const double frameMs = ShowingTimeMs(static_cast<double>(when) / 1000.0);
  WaitInPage(std::max(frameMs - emscripten_get_now(), 0.0), false);
}
