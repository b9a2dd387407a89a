// Going back a move in the real window, for every sorting demonstration on the ten falling
// values 99 to 90: the extra time its start takes to count its moves, the time from a Left
// pressed on its last move until the move before it is ready to be shown (a run again from
// its start, caught up unseen; the window shows it at its next frame), the median of nine;
// and the processor's share while it then stands frozen with the badge over the picture.
// Run under a display (Xvfb in CI): `make bench`.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/replayable_run.h"
#include "platform/console/animation_leave.h"
#include "platform/console/console.h"
#include "platform/console/move_replay.h"
#include "platform/runtime/keyboard.h"
#include "platform/sdl/sdl_console.h"
#include "tests/harness/forwarding_console.h"

namespace {

using Clock = std::chrono::steady_clock;

double ProcessSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double MsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

std::atomic<int64_t> leftPressedAt{0};  // steady-clock nanoseconds of the last Left pushed

int64_t NowNanos() { return Clock::now().time_since_epoch().count(); }

// The real console, which hears when the run shown begins and when a move back is ready.
class WatchingConsole final : public ForwardingConsole {
 public:
  using ForwardingConsole::ForwardingConsole;
  void Pause(uint16_t ms) override {
    if (!CatchingUp() && !shownBegan) {
      shownBegan = true;
      countingMs = MsSince(start);
    }
    ForwardingConsole::Pause(ms);
  }
  void MarkMoveBegins() override {
    const MoveReplay* replay = Real().Replay();
    if (replay && replay->CatchingUp() && replay->Target() == replay->Moves() - 1 &&
        replay->Move() + 1 >= replay->Target()) {
      backMs.push_back(static_cast<double>(NowNanos() - leftPressedAt.load()) / 1e6);
      frozenWall = Clock::now();
      frozenCpu = ProcessSeconds();
    }
    ForwardingConsole::MarkMoveBegins();
  }

  Clock::time_point start;
  bool shownBegan = false;
  double countingMs = 0;
  std::vector<double> backMs;
  Clock::time_point frozenWall;
  double frozenCpu = 0;
};

WatchingConsole& Watching() {
  static WatchingConsole console(SdlConsole());
  static bool open = [] {
    UseConsole(console);
    int16_t driver = 0, mode = 0;
    InitGraph(driver, mode, ALGORITMI_BUILD_DATADIR);
    return GraphicsStarted();
  }();
  (void)open;
  return console;
}

void PushKey(SDL_Scancode scancode, SDL_Keycode sym) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  SDL_PushEvent(&event);
}

// The keys, one every 150 ms from the first pause shown on: End, then Left and End nine
// times, Left, two seconds frozen, and Esc.
Uint32 NextKey(Uint32, void* param) {
  int& step = *static_cast<int*>(param);
  const int at = step++;
  if (at == 0) {
    PushKey(SDL_SCANCODE_END, SDLK_END);
  } else if (at <= 19) {
    if (at % 2 == 1) {
      leftPressedAt = NowNanos();
      PushKey(SDL_SCANCODE_LEFT, SDLK_LEFT);
    } else {
      PushKey(SDL_SCANCODE_END, SDLK_END);
    }
  } else {
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    return 0;
  }
  return at == 19 ? 2000 : 150;
}

MoveReplay* Replay() { return ActiveConsole().Replay(); }

ElementBuffer FallingValues() {
  ElementBuffer buffer;
  for (int i = 1; i <= 10; ++i) buffer[i] = static_cast<uint8_t>(100 - i);
  return buffer;
}

void BackStep(benchmark::State& state, Demonstration demo) {
  WatchingConsole& console = Watching();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    ClearDevice();
    SetTextStyle(SmallFont, HorizDir, 6);
    SetColor(6);
    TypeAhead().Clear();
    console.shownBegan = false;
    console.backMs.clear();
    int step = 0;
    SDL_TimerID timer = SDL_AddTimer(1000, NextKey, &step);
    console.start = Clock::now();
    ElementBuffer buffer;
    int moves = 0;
    double frozenMs = 0, frozenCpuMs = 0;
    try {
      LeavableAnimation leavable;
      RunReplayable([&] {
        buffer = FallingValues();
        moves = Replay()->Moves();
        demo(10, buffer);
      });
    } catch (const AnimationLeft&) {
      frozenMs = MsSince(console.frozenWall);
      frozenCpuMs = (ProcessSeconds() - console.frozenCpu) * 1000;
    }
    SDL_RemoveTimer(timer);
    std::vector<double> back = console.backMs;
    std::sort(back.begin(), back.end());
    state.counters["moves"] = moves;
    state.counters["counting_ms"] = console.countingMs;
    state.counters["wall_ms"] = back.empty() ? -1 : back[back.size() / 2];
    state.counters["cpu_pct"] = frozenMs > 0 ? 100 * frozenCpuMs / frozenMs : -1;
  }
}

// The start alone: the moves counted, then Esc at the first pause shown.
void CountMoves(benchmark::State& state, Demonstration demo) {
  WatchingConsole& console = Watching();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    ClearDevice();
    SetTextStyle(SmallFont, HorizDir, 6);
    SetColor(6);
    TypeAhead().Clear();
    console.shownBegan = false;
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    console.start = Clock::now();
    ElementBuffer buffer;
    try {
      LeavableAnimation leavable;
      RunReplayable([&] {
        buffer = FallingValues();
        demo(10, buffer);
      });
    } catch (const AnimationLeft&) {
    }
    state.counters["wall_ms"] = console.countingMs;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The figures under the table's own columns: the counting's time, and the back-step's
  // median as the wall time with the share while frozen with the badge as the processor's.
  // The back-steps come first: the CSV's header holds the counters of the first run, and a
  // later run may leave some out but add none.
  // The sorting items of both menus.
  std::vector<const MenuItem*> sorts;
  for (const MenuPage* page : {&MainMenuPage(), &OtherMethodsPage()})
    for (const MenuItem& entry : page->items)
      if (entry.demonstration) sorts.push_back(&entry);
  for (const MenuItem* entry : sorts) {
    benchmark::RegisterBenchmark(("BackStep/" + std::string(entry->label)).c_str(), BackStep,
                                 entry->demonstration)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  for (const MenuItem* entry : sorts) {
    benchmark::RegisterBenchmark(("CountMoves/" + std::string(entry->label)).c_str(), CountMoves,
                                 entry->demonstration)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
