// The pace of animation in the real window: a thousand steps of a lift, and every
// demonstration on the ten falling values 99 to 90, each timed against its nominal time
// (the sum of the pauses it asks for), with the processor share, also during a key wait;
// and bubble sort at full screen, where every changed box is scaled to the display's size,
// alone and with the lesson panel beside it at each step of its text.
// Run under a display (Xvfb in CI): `make bench`.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "chart/lesson.h"
#include "demos/demos.h"
#include "platform/bgi/graphics.h"
#include "platform/console/console.h"
#include "platform/picture/lesson_panel_layout.h"
#include "platform/ports/lesson_view.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/keyboard.h"
#include "platform/sdl/sdl_console.h"
#include "platform/sdl/sdl_lesson_panel.h"
#include "tests/harness/forwarding_console.h"

namespace {

double ProcessSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The context switches of all the process's threads so far: each is a wake-up from a sleep
// or a wait, or a preemption.
double ContextSwitches() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_nvcsw + usage.ru_nivcsw);
}

double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The real console, counting the milliseconds of pause asked of it, and answering the
// demonstrations' closing prompts at once: keys typed ahead of an animation would count as
// pressed in its first pause, and be dropped there.
class CountingConsole final : public ForwardingConsole {
 public:
  using ForwardingConsole::ForwardingConsole;
  uint64_t askedMs = 0;
  int promptKeys = 0;  // the keys still to give to key waits
  void Pause(uint16_t ms) override {
    askedMs += ms;
    ForwardingConsole::Pause(ms);
  }
  void WaitForKeystroke() override {
    if (promptKeys > 0 && TypeAhead().Empty()) {
      --promptKeys;
      TypeAhead().Push(Keystroke{' ', 0});
    }
    ForwardingConsole::WaitForKeystroke();
  }
};

CountingConsole& Counting() {
  static CountingConsole console(SdlConsole());
  static bool open = [] {
    UseConsole(console);
    int16_t driver = 0, mode = 0;
    InitGraph(driver, mode, ALGORITMI_BUILD_DATADIR);
    return GraphicsStarted();
  }();
  (void)open;
  return console;
}

// Runs `work` and records its wall time against the pauses it asked for, with the
// processor share and the peak memory.
void TimeAgainstNominal(benchmark::State& state, CountingConsole& console,
                        const std::function<void()>& work) {
  console.askedMs = 0;
  double switchesStart = ContextSwitches();
  double cpuStart = ProcessSeconds();
  auto wallStart = std::chrono::steady_clock::now();
  work();
  double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  double cpuMs = (ProcessSeconds() - cpuStart) * 1000;
  double nominalMs = static_cast<double>(console.askedMs);
  state.counters["nominal_ms"] = nominalMs;
  state.counters["wall_ms"] = wallMs;
  state.counters["over_pct"] = 100 * (wallMs - nominalMs) / nominalMs;
  state.counters["cpu_pct"] = 100 * cpuMs / wallMs;
  state.counters["peak_rss_mb"] = PeakMegabytes();
  state.counters["wakes_per_s"] = (ContextSwitches() - switchesStart) * 1000 / wallMs;
}

ElementBuffer FallingValues() {
  ElementBuffer buffer;
  for (int i = 1; i <= 10; ++i) buffer[i] = static_cast<uint8_t>(100 - i);
  return buffer;
}

void MeasureDemo(benchmark::State& state, const std::function<void(ElementBuffer&)>& demo) {
  CountingConsole& console = Counting();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    ClearDevice();
    SetTextStyle(SmallFont, HorizDir, 6);
    SetColor(6);
    ElementBuffer buffer = FallingValues();
    // The closing prompts' keys.
    TypeAhead().Clear();
    console.promptKeys = 2;
    TimeAgainstNominal(state, console, [&] { demo(buffer); });
    console.promptKeys = 0;
  }
}

// F11 as the keyboard sends it: the window to full screen, or back. The pause after it lets
// the window take its new size and the picture be drawn whole at it.
void PressFullScreenKey() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = SDL_SCANCODE_F11;
  event.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&event);
  Delay(1000);
}

void MeasureDemoAtFullScreen(benchmark::State& state, const std::function<void(ElementBuffer&)>& demo) {
  Counting();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  PressFullScreenKey();
  MeasureDemo(state, demo);
  PressFullScreenKey();
}

// The same with the lesson panel beside the picture, told every move.
void MeasureDemoAtFullScreenWithPanel(benchmark::State& state,
                                      const std::function<void(ElementBuffer&)>& demo) {
  Lesson lesson;
  const LessonListening listening(lesson);
  UseLessonDisplay(TheSdlLessonPanel());
  Counting();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  // A wide screen at full screen shows the panel beside the picture unasked.
  PressFullScreenKey();
  MeasureDemo(state, demo);
  PressFullScreenKey();
  UseNoLessonDisplay();
}

// Ctrl and = (or Ctrl and -) pressed `times` times, as the keyboard sends them: the panel's
// text that many steps larger (or smaller). The pause after lets the window be drawn anew.
void PressPanelTextKey(SDL_Keycode key, SDL_Scancode scancode, int times) {
  for (int i = 0; i < times; ++i) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = key;
    event.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&event);
  }
  Delay(1000);
}

// The same with the panel's text `step` steps larger, up to the largest, as on a projector.
void MeasureDemoAtFullScreenWithLargerPanel(benchmark::State& state, int step,
                                            const std::function<void(ElementBuffer&)>& demo) {
  Lesson lesson;
  const LessonListening listening(lesson);
  UseLessonDisplay(TheSdlLessonPanel());
  Counting();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  PressFullScreenKey();
  PressPanelTextKey(SDLK_EQUALS, SDL_SCANCODE_EQUALS, step);
  MeasureDemo(state, demo);
  PressPanelTextKey(SDLK_MINUS, SDL_SCANCODE_MINUS, step);
  PressFullScreenKey();
  UseNoLessonDisplay();
}

// 1000 steps of a lift, as the bar chart draws them: a 2 ms pause and four 11-pixel lines.
void AnimationSteps(benchmark::State& state) {
  CountingConsole& console = Counting();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    TimeAgainstNominal(state, console, [] {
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
    });
  }
}

void KeyWait(benchmark::State& state) {
  Counting();
  if (!GraphicsStarted()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    TypeAhead().Clear();
    // A key arrives two seconds later, as from the keyboard.
    SDL_TimerID timer = SDL_AddTimer(
        2000,
        [](Uint32, void*) -> Uint32 {
          SDL_Event event{};
          event.type = SDL_TEXTINPUT;
          event.text.text[0] = 'k';
          SDL_PushEvent(&event);
          return 0;
        },
        nullptr);
    double switchesStart = ContextSwitches();
    double cpuStart = ProcessSeconds();
    auto wallStart = std::chrono::steady_clock::now();
    ReadKey();
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    SDL_RemoveTimer(timer);
    state.counters["nominal_ms"] = 2000;  // the key arrives after two seconds
    state.counters["wall_ms"] = wallMs;
    state.counters["over_pct"] = 100 * (wallMs - 2000) / 2000;
    state.counters["cpu_pct"] = 100 * (ProcessSeconds() - cpuStart) * 1000 / wallMs;
    state.counters["peak_rss_mb"] = PeakMegabytes();
    state.counters["wakes_per_s"] = (ContextSwitches() - switchesStart) * 1000 / wallMs;
  }
}

void Register() {
  struct Demo {
    std::string name;
    std::function<void(ElementBuffer&)> run;
  };
  // The sorting items of both menus, by their labels, and the searches for a value right of all.
  std::vector<Demo> demos;
  for (const MenuPage* page : {&MainMenuPage(), &OtherMethodsPage()})
    for (const MenuItem& entry : page->items)
      if (Demonstration demo = entry.demonstration)
        demos.push_back({std::string(entry.label), [demo](ElementBuffer& b) { demo(10, b); }});
  demos.push_back({"CautareBin_x95", [](ElementBuffer& b) { BinarySearchDemo(10, b, 95); }});
  demos.push_back({"CautareSecv_x95", [](ElementBuffer& b) { SequentialSearchDemo(10, b, 95); }});
  benchmark::RegisterBenchmark("FullScreen/Bule", MeasureDemoAtFullScreen,
                               [](ElementBuffer& b) { BubbleSortDemo(10, b); })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("FullScreen/Bule_lectie", MeasureDemoAtFullScreenWithPanel,
                               [](ElementBuffer& b) { BubbleSortDemo(10, b); })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  // Each of the text's larger steps, the largest by its own name.
  for (int step = 1; step <= kLargestPanelTextStep; ++step) {
    const std::string name = step == kLargestPanelTextStep
                                 ? "FullScreen/Bule_lectie_text_mare"
                                 : "FullScreen/Bule_lectie_text_" + std::to_string(step);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [step](benchmark::State& state) {
                                   MeasureDemoAtFullScreenWithLargerPanel(
                                       state, step, [](ElementBuffer& b) { BubbleSortDemo(10, b); });
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  for (const Demo& demo : demos)
    benchmark::RegisterBenchmark(("DemoPace/" + demo.name).c_str(), MeasureDemo, demo.run)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  benchmark::RegisterBenchmark("AnimationSteps", AnimationSteps)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("KeyWait", KeyWait)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
