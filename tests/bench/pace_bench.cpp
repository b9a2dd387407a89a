// The pace of animation in the real window: steps of a 2 ms pause and four 11-pixel
// lines, as the bar chart draws them, timed by the wall clock, with the processor time
// they used. Run under a display (Xvfb in CI): `make bench`.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "platform/console.h"
#include "platform/delay.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl_console.h"

namespace {

double ProcessSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

bool OpenRealScreen() {
  static bool open = [] {
    UseConsole(SdlConsole());
    int16_t driver = 0, mode = 0;
    InitGraph(driver, mode, "");
    return GraphicsStarted();
  }();
  return open;
}

// 1000 steps of a lift: nominally 2000 ms.
void AnimationSteps(benchmark::State& state) {
  if (!OpenRealScreen()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    double cpuStart = ProcessSeconds();
    auto wallStart = std::chrono::steady_clock::now();
    for (int k = 0; k < 1000; ++k) {
      Delay(2);
      int row = 200 - (k % 100);
      SetColor(3);
      Line(80, row - 50, 90, row - 50);
      Line(130, row - 30, 140, row - 30);
      SetColor(0);
      Line(80, row, 90, row);
      Line(130, row, 140, row);
    }
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    double cpuMs = (ProcessSeconds() - cpuStart) * 1000;
    state.counters["nominal_ms"] = 2000;
    state.counters["wall_ms"] = wallMs;
    state.counters["over_pct"] = (wallMs - 2000) / 20.0;
    state.counters["cpu_pct"] = 100 * cpuMs / wallMs;
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = usage.ru_maxrss / 1024.0;
  }
}
BENCHMARK(AnimationSteps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
