#include "platform/web/page_wait.h"

#include <emscripten.h>

namespace {

// The waiter is made once, with its callbacks: a wait makes only its own promise.
// clang-format off
EM_ASYNC_JS(void, WaitInBrowser, (double ms, int untilEvent), {
  const waiter = Module.programWaiter || (Module.programWaiter = (function() {
    const w = { resolve: null, timer: 0 };
    w.wake = function() {
      const resolve = w.resolve;
      if (!resolve) return;
      w.resolve = null;
      if (w.timer) clearTimeout(w.timer);
      w.timer = 0;
      Module.wakeProgram = null;
      resolve();
    };
    w.take = function(resolve) { w.resolve = resolve; };
    return w;
  })());
  if (untilEvent && Module.pageEvents && Module.pageEvents.length) return;
  const waited = new Promise(waiter.take);
  if (ms >= 0) waiter.timer = setTimeout(waiter.wake, ms);
  if (untilEvent) Module.wakeProgram = waiter.wake;
  await waited;
});
// clang-format on

}  // namespace

void WaitInPage(double ms, bool untilEvent) { WaitInBrowser(ms, untilEvent ? 1 : 0); }
