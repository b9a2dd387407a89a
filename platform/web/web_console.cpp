#include "platform/web/web_console.h"

#include <emscripten.h>

#include "platform/console/console_core.h"
#include "platform/console/move_replay.h"
#include "platform/keys/key_buffer.h"
#include "platform/picture/framebuffer.h"
#include "platform/web/canvas_presenter.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_event_source.h"
#include "platform/web/web_lesson_display.h"

namespace {

// The page's test and benchmark read how the program stands: how many key waits it has
// begun, whether it waits for a key now, whether it is frozen, the framebuffer's version
// and the milliseconds of pauses asked for.
// clang-format off
EM_JS(void, ReportToPage, (int keyWaits, int waiting, int frozen, double version, double pausedMs), {
  Module.pausedMs = pausedMs;
  Module.keyWaits = keyWaits;
  Module.waitingForKey = waiting != 0;
  Module.frozen = frozen != 0;
  Module.framebufferVersion = version;
});

// Tells the page the program has ended, then never returns: the page's next run is a new
// instance, and nothing is thrown into the browser's console on the way out.
EM_ASYNC_JS(void, EndInPage, (int exitCode), {
  if (Module.onProgramEnd) Module.onProgramEnd(exitCode);
  await new Promise(function() {});
});
// clang-format on

class WebConsoleImpl final : public Console {
 public:
  WebConsoleImpl() {
    clock_.beforeYield = [this] { Report(); };
    events_.beforeWait = [this] { Report(); };
  }

  bool OpenScreen() override {
    if (open_) return true;
    open_ = true;
    core_.ScreenOpened(WebClock::kFrameMicros);
    return true;
  }

  void CloseScreen() override {
    core_.ScreenClosed();
    open_ = false;
  }

  void Pause(uint16_t ms) override {
    // A catch-up's pauses take no time: they are none of the pauses asked for.
    if (!core_.Replay().CatchingUp()) {
      pausedMs_ += ms;
      ShowWebLessonIfChanged();  // the move's lesson as its animation begins
    }
    core_.Pause(ms);
    Report();
  }

  void WaitForKeystroke() override {
    core_.WaitOutRunAhead();  // the wait the page is told of begins at its time
    if (core_.TypeAhead().Empty()) ++keyWaits_;
    ShowWebLessonIfChanged();  // what the lesson says as the program waits
    waiting_ = true;
    Report();
    core_.WaitForKeystroke();
    waiting_ = false;
    Report();
  }

  TimeOfDay Now() override { return WallClockTimeOfDay(); }
  void MarkMoveBegins() override { core_.MarkMoveBegins(); }
  MoveReplay* Replay() override { return &core_.Replay(); }
  KeyBuffer& TypeAhead() override { return core_.TypeAhead(); }
  bool SetAnimationLeavable(bool leavable) override { return core_.SetAnimationLeavable(leavable); }
  void UseStartingControls(const StartingControls& controls) override { core_.UseStartingControls(controls); }
  void ShowNotice(const std::string& text) override { core_.ShowNotice(text); }
  void ShowExercise(const ExerciseDisplay& display) override { core_.ShowExercise(display); }
  int SpeedHalvings() override { return core_.Speed().Halvings(); }

  [[noreturn]] void Terminate(int exitCode) override {
    CloseScreen();
    for (;;) EndInPage(exitCode);
  }

 private:
  void Report() {
    ReportToPage(keyWaits_, waiting_ ? 1 : 0, core_.Frozen() ? 1 : 0,
                 static_cast<double>(FramebufferVersion()), pausedMs_);
  }

  bool open_ = false;
  int keyWaits_ = 0;
  bool waiting_ = false;
  double pausedMs_ = 0;  // all the pauses asked for, for the benchmark's nominal times
  WebClock clock_;
  WebEventSource events_;
  CanvasPresenter presenter_;
  ConsoleCore core_{clock_, events_, presenter_};
};

}  // namespace

Console& WebConsole() {
  static WebConsoleImpl console;
  return console;
}
