#include "platform/sdl/sdl_console.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/exit_hooks.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/sdl/pc_keys.h"

namespace {

using Micros = int64_t;

constexpr const char* kWindowTitle = "Algoritmi de sortare";
// The last stretch of a pause is spun rather than slept, since a sleep overshoots by tens
// of microseconds; the rest of the wait is slept in slices short enough to keep the
// window answering.
constexpr Micros kSpinMicros = 120;
constexpr Micros kPollMicros = 4000;
constexpr int kTermExitCode = 128 + SIGTERM;

volatile std::sig_atomic_t terminationRequested = 0;

Micros MonotonicMicros() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<Micros>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void SleepUntil(Micros when) {
  timespec ts{static_cast<time_t>(when / 1000000), static_cast<long>(when % 1000000) * 1000};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

void OnInterrupt(int) { RequestBreak(); }
void OnTerminate(int) { terminationRequested = 1; }

bool IsModifier(SDL_Scancode sc) {
  return (sc >= SDL_SCANCODE_LCTRL && sc <= SDL_SCANCODE_RGUI) || sc == SDL_SCANCODE_CAPSLOCK ||
         sc == SDL_SCANCODE_NUMLOCKCLEAR || sc == SDL_SCANCODE_SCROLLLOCK ||
         sc == SDL_SCANCODE_MODE || sc == SDL_SCANCODE_APPLICATION;
}

// Decodes UTF-8 text input into code points; a malformed byte counts as one unknown character.
template <typename Sink>
void ForEachCodePoint(const char* text, Sink sink) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    uint32_t cp;
    int extra;
    if (*s < 0x80) cp = *s, extra = 0;
    else if ((*s & 0xe0) == 0xc0) cp = *s & 0x1f, extra = 1;
    else if ((*s & 0xf0) == 0xe0) cp = *s & 0x0f, extra = 2;
    else if ((*s & 0xf8) == 0xf0) cp = *s & 0x07, extra = 3;
    else cp = 0xfffd, extra = 0;
    ++s;
    for (; extra > 0 && (*s & 0xc0) == 0x80; --extra, ++s) cp = (cp << 6) | (*s & 0x3f);
    if (extra > 0) cp = 0xfffd;
    sink(cp);
  }
}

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

class SdlConsoleImpl final : public Console {
 public:
  SdlConsoleImpl() {
    // The program answers Ctrl+C and SIGTERM itself; SDL would turn them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction interrupt {}, terminate {};
    interrupt.sa_handler = OnInterrupt;
    terminate.sa_handler = OnTerminate;
    sigemptyset(&interrupt.sa_mask);
    sigemptyset(&terminate.sa_mask);
    sigaction(SIGINT, &interrupt, nullptr);
    sigaction(SIGTERM, &terminate, nullptr);
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);  // wake from sleeps on time, not 50 us late
  }

  bool OpenScreen() override {
    if (window_) return true;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // a pause must never wait for the display
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!IsRealDisplay()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * kScreenWidth &&
        usable.h >= 2 * kScreenHeight)
      scale = 2;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
      frameMicros_ = 1000000 / mode.refresh_rate;
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!texture_) {
      CloseScreen();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    SDL_StartTextInput();
    shownVersion_ = ~uint64_t{0};
    return true;
  }

  void CloseScreen() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    bool wasOpen = window_ != nullptr;
    texture_ = nullptr, renderer_ = nullptr, window_ = nullptr;
    if (wasOpen || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Pause(uint16_t ms) override {
    Micros deadline = MonotonicMicros() + Micros{ms} * 1000;
    for (;;) {
      deadline += TakeEvents();
      ShowIfDue();
      Micros now = MonotonicMicros();
      if (now >= deadline) return;
      if (deadline - now > kSpinMicros) {
        SleepUntil(std::min(deadline - kSpinMicros, now + kPollMicros));
        continue;
      }
      while (MonotonicMicros() < deadline) {
      }
      return;
    }
  }

  void WaitForKeystroke() override {
    for (;;) {
      TakeEvents();
      if (!TypeAhead().Empty() || BreakRequested()) return;
      ShowIfDue();
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 10)) Handle(event);
    }
  }

  TimeOfDay Now() override {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms % 1000 / 10)};
  }

  void Terminate(int exitCode) override {
    CloseScreen();
    SDL_Quit();
    std::exit(exitCode);
  }

 private:
  // Handles every waiting event; returns the microseconds spent frozen by the Pause key.
  Micros TakeEvents() {
    Micros frozen = 0;
    if (!window_) return 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) frozen += Handle(event);
    if (terminationRequested) Halt(kTermExitCode);
    return frozen;
  }

  Micros Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        Halt(0);
      case SDL_WINDOWEVENT:
        shownVersion_ = ~uint64_t{0};  // exposed or resized: show the screen again
        return 0;
      case SDL_KEYDOWN:
        return KeyDown(event.key.keysym, event.key.repeat != 0);
      case SDL_TEXTINPUT: {
        SDL_Keymod mods = SDL_GetModState();
        ForEachCodePoint(event.text.text, [&](uint32_t cp) {
          if (auto key = KeystrokeOfText(cp, mods)) TypeAhead().Push(*key);
        });
        return 0;
      }
      default:
        return 0;
    }
  }

  Micros KeyDown(const SDL_Keysym& key, bool repeat) {
    bool ctrl = key.mod & KMOD_CTRL;
    if (key.scancode == SDL_SCANCODE_PAUSE) {
      if (ctrl) {
        RequestBreak();
        return 0;
      }
      return repeat ? 0 : Freeze();
    }
    if (ctrl && (key.sym == SDLK_c || key.scancode == SDL_SCANCODE_SCROLLLOCK)) {
      RequestBreak();
      return 0;
    }
    if ((key.mod & KMOD_ALT) && (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER)) {
      if (!repeat) ToggleFullscreen();
      return 0;
    }
    if (auto keystroke = KeystrokeOfKeyDown(key)) TypeAhead().Push(*keystroke);
    return 0;
  }

  // The Pause key stops everything until the next key, which is swallowed.
  Micros Freeze() {
    Micros start = MonotonicMicros();
    for (;;) {
      if (terminationRequested) Halt(kTermExitCode);
      if (BreakRequested()) break;
      ShowIfDue();
      SDL_Event event;
      if (!SDL_WaitEventTimeout(&event, 10)) continue;
      if (event.type == SDL_QUIT) Halt(0);
      if (event.type == SDL_WINDOWEVENT) shownVersion_ = ~uint64_t{0};
      if (event.type != SDL_KEYDOWN || IsModifier(event.key.keysym.scancode)) continue;
      if ((event.key.keysym.mod & KMOD_CTRL) &&
          (event.key.keysym.sym == SDLK_c || event.key.keysym.scancode == SDL_SCANCODE_PAUSE))
        RequestBreak();
      // A printable key's text follows its key press at once; it belongs to the swallowed key.
      SDL_PumpEvents();
      SDL_FlushEvent(SDL_TEXTINPUT);
      break;
    }
    return MonotonicMicros() - start;
  }

  void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    shownVersion_ = ~uint64_t{0};
  }

  // Shows the framebuffer when it changed, at most once a display frame.
  void ShowIfDue() {
    if (!window_ || FramebufferVersion() == shownVersion_) return;
    Micros now = MonotonicMicros();
    if (now - shownAt_ < frameMicros_) return;
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      const uint8_t* source = FramebufferPixels();
      for (int y = 0; y < kScreenHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < kScreenWidth; ++x) row[x] = 0xff000000u | kVgaPalette[source[y * kScreenWidth + x] & 15];
      }
      SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    shownVersion_ = FramebufferVersion();
    shownAt_ = MonotonicMicros();
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  uint64_t shownVersion_ = ~uint64_t{0};
  Micros shownAt_ = 0;
  Micros frameMicros_ = 1000000 / 60;
};

}  // namespace

Console& SdlConsole() {
  static SdlConsoleImpl console;
  return console;
}
