#include "platform/sdl/sdl_console.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/console/console_core.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/lesson_panel_layout.h"
#include "platform/picture/picture_layout.h"
#include "platform/sdl/monotonic_clock.h"
#include "platform/sdl/process_signals.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_event_source.h"
#include "platform/sdl/sdl_lesson_panel.h"
#include "platform/sdl/sdl_window_presenter.h"
#include "platform/sdl/window_icon.h"

namespace {

constexpr const char* kWindowTitle = "Algoritmi de sortare";

// SDL falls back to drawing nowhere when it finds no display; that is no screen at all,
// unless someone asked for it by name.
bool IsRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string_view name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

// The display's size and the part of it a window may take; a display SDL cannot measure
// counts as one just large enough for the picture.
DisplayArea DisplayOf(int index) {
  DisplayArea display{kScreenWidth, kScreenHeight, kScreenWidth, kScreenHeight};
  SDL_Rect bounds, usable;
  if (SDL_GetDisplayBounds(index, &bounds) == 0) {
    display.width = display.usableWidth = bounds.w;
    display.height = display.usableHeight = bounds.h;
  }
  if (SDL_GetDisplayUsableBounds(index, &usable) == 0) {
    display.usableWidth = usable.w;
    display.usableHeight = usable.h;
  }
  return display;
}

// The SDL window and its keyboard, with the console core's rules over them.
class SdlConsoleImpl final : public Console {
 public:
  SdlConsoleImpl() {
    // The program answers Ctrl+C and SIGTERM itself; SDL would turn them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    TakeOverInterruptAndTermination();
  }

  bool OpenScreen() override {
    if (window_) return true;
    // The window's own surface, with no 3D renderer in between (see SdlWindowPresenter).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!IsRealDisplay()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    // Wide enough for the lesson panel beside the picture where the display allows it.
    const WindowPlan plan = OpenedWindowWithPanel(DisplayOf(0));
    Micros frameInterval = 1000000 / 60;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
      frameInterval = 1000000 / mode.refresh_rate;
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, plan.width,
                               plan.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
      CloseScreen();
      return false;
    }
    SetWindowIcon(window_);
    // Only a hint: the picture shrinks further, and is never overrun, when a window manager
    // ignores it.
    SDL_SetWindowMinimumSize(window_, kMinimumWindowWidth, kMinimumWindowHeight);
    SDL_StartTextInput();
    presenter_.SetWindow(window_);
    presenter_.SetLessonPanel(&TheSdlLessonPanel());
    events_.SetWindowOpen(true);
    events_.SetPicturePoint([this](int windowX, int windowY, int& x, int& y) {
      return presenter_.PicturePoint(windowX, windowY, x, y);
    });
    core_.ScreenOpened(frameInterval);
    return true;
  }

  void CloseScreen() override {
    core_.ScreenClosed();
    events_.SetWindowOpen(false);
    presenter_.SetWindow(nullptr);
    if (window_) SDL_DestroyWindow(window_);
    bool wasOpen = window_ != nullptr;
    window_ = nullptr;
    if (wasOpen || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Pause(uint16_t ms) override { core_.Pause(ms); }
  void WaitForKeystroke() override { core_.WaitForKeystroke(); }
  KeyBuffer& TypeAhead() override { return core_.TypeAhead(); }
  void MarkMoveBegins() override { core_.MarkMoveBegins(); }
  MoveReplay* Replay() override { return &core_.Replay(); }
  bool SetAnimationLeavable(bool leavable) override { return core_.SetAnimationLeavable(leavable); }
  void UseStartingControls(const StartingControls& controls) override { core_.UseStartingControls(controls); }
  void ShowNotice(const std::string& text) override { core_.ShowNotice(text); }
  void ShowExercise(const ExerciseDisplay& display) override { core_.ShowExercise(display); }
  int SpeedHalvings() override { return core_.Speed().Halvings(); }
  TimeOfDay Now() override { return WallClockTimeOfDay(); }

  void Terminate(int exitCode) override {
    CloseScreen();
    // SDL's audio with no device would hold the exit for its thread's next look for devices.
    if (!SdlAudioUnusedAndRunning()) SDL_Quit();
    std::exit(exitCode);
  }

 private:
  SDL_Window* window_ = nullptr;
  MonotonicClock clock_;
  SdlEventSource events_;
  SdlWindowPresenter presenter_;
  ConsoleCore core_{clock_, events_, presenter_};
};

}  // namespace

Console& SdlConsole() {
  static SdlConsoleImpl console;
  return console;
}
