// The GIF of every sorting demonstration on ten falling values, as --export writes it: the
// time to make it (the demonstration run unseen and every frame encoded), its size and its
// frames, and how long it plays; and the time of the comparison of every method on the same
// vector. No window: run from the build's data folder (`make bench`).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/demonstration_gif.h"
#include "app/driver_directory.h"
#include "app/menu_painting.h"
#include "app/menu_table.h"
#include "app/method_comparison.h"
#include "platform/bgi/graphics.h"

namespace {

WorkingVector FallingValues() {
  WorkingVector vector;
  vector.count = 10;
  for (int p = 1; p <= 10; ++p) vector.elements[p] = static_cast<uint8_t>(p == 1 ? 99 : 110 - 10 * p);
  return vector;
}

void GifExport(benchmark::State& state, Demonstration demo) {
  const WorkingVector vector = FallingValues();
  const PauseSpeed speed;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const DemonstrationGif gif = MakeDemonstrationGif(demo, vector, speed, 0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!gif.bytes) {
      state.SkipWithError("no GIF");
      return;
    }
    state.counters["wall_ms"] = ms;
    state.counters["nominal_ms"] = static_cast<double>(gif.recorded + kClosingHoldMicros) / 1000.0;
    state.counters["gif_kib"] = static_cast<double>(gif.bytes->size()) / 1024.0;
    state.counters["frames"] = gif.frames;
  }
}

// What every demonstration's start costs besides: every method counted on its vector for
// the comparison shown at its end.
void Comparison(benchmark::State& state) {
  const WorkingVector vector = FallingValues();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(CountEveryMethod(vector, PauseSpeed{}));
    state.counters["wall_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
}

}  // namespace

int main(int argc, char** argv) {
  RecordingConsole screen(PauseSpeed{}, 0, nullptr);
  UseConsole(screen);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, DriverDirectory());
  // The state the menu leaves for a demonstration: the status line's font, size and colour.
  ShowStatusLine("", false);
  ClearDevice();
  for (int item = 1; item <= kMenuItems; ++item) {
    const MenuItem& entry = MenuItemAt(item);
    if (!entry.demonstration) continue;
    benchmark::RegisterBenchmark(("GifExport/" + std::string(entry.label)).c_str(), GifExport,
                                 entry.demonstration)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("Comparison/every method", Comparison)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CloseGraph();
  UseHeadlessConsole();
  return 0;
}
