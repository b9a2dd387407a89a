#include "platform/sdl/sdl_console.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/exit_hooks.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/sdl/pc_keys.h"
#include "platform/sdl/window_icon.h"

namespace {

using Micros = int64_t;

constexpr const char* kWindowTitle = "Algoritmi de sortare";
// The last stretch of a pause is spun rather than slept, since a sleep overshoots by tens
// of microseconds; the rest of the wait is slept in slices short enough to keep the
// window answering.
constexpr Micros kSpinMicros = 120;
constexpr Micros kPollMicros = 4000;
// Pauses closer together than this belong to one animation, whose pace is kept as a whole.
constexpr Micros kSameAnimationGap = 50000;
constexpr Micros kMaxDebt = 50000;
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
         sc == SDL_SCANCODE_NUMLOCKCLEAR || sc == SDL_SCANCODE_SCROLLLOCK || sc == SDL_SCANCODE_MODE ||
         sc == SDL_SCANCODE_APPLICATION;
}

// Decodes UTF-8 text input into code points; a malformed byte counts as one unknown character.
template <typename Sink>
void ForEachCodePoint(const char* text, Sink sink) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    uint32_t cp;
    int extra;
    if (*s < 0x80)
      cp = *s, extra = 0;
    else if ((*s & 0xe0) == 0xc0)
      cp = *s & 0x1f, extra = 1;
    else if ((*s & 0xf0) == 0xe0)
      cp = *s & 0x0f, extra = 2;
    else if ((*s & 0xf8) == 0xf0)
      cp = *s & 0x07, extra = 3;
    else
      cp = 0xfffd, extra = 0;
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
    struct sigaction interrupt {};
    struct sigaction terminate {};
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
    // The window's own surface, sent with shared memory: a 3D renderer would only copy
    // the same pixels again, at a far higher cost where it runs in software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    if (!window_) {
      CloseScreen();
      return false;
    }
    SetWindowIcon(window_);
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    SDL_StartTextInput();
    wholeScreenDue_ = true;
    return true;
  }

  void CloseScreen() override {
    if (window_) SDL_DestroyWindow(window_);
    bool wasOpen = window_ != nullptr;
    window_ = nullptr;
    if (wasOpen || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Pause(uint16_t ms) override {
    Micros start = MonotonicMicros();
    // A pause that ended late (the system woke us late, or showing a frame took longer
    // than the pause) is made good by the pauses right after it, so an animation keeps its
    // pace over its whole length; no pause gives up more than half its own time.
    if (start - lastPauseEnd_ > kSameAnimationGap) debt_ = 0;
    Micros wanted = Micros{ms} * 1000;
    Micros repaid = std::min(debt_, wanted / 2);
    debt_ -= repaid;
    Micros deadline = start + wanted - repaid;
    for (;;) {
      deadline += TakeEvents();
      ShowIfDue();
      Micros now = MonotonicMicros();
      if (now >= deadline) break;
      if (deadline - now > kSpinMicros) {
        SleepUntil(std::min(deadline - kSpinMicros, now + kPollMicros));
        continue;
      }
      while (MonotonicMicros() < deadline) {
      }
      break;
    }
    lastPauseEnd_ = MonotonicMicros();
    debt_ = std::min(debt_ + (lastPauseEnd_ - deadline), kMaxDebt);
  }

  void WaitForKeystroke() override {
    debt_ = 0;  // a key wait ends an animation: nothing is owed to the next one
    for (;;) {
      TakeEvents();
      if (!TypeAhead().Empty() || BreakRequested()) return;
      ShowIfDue();
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 10)) Handle(event);
    }
  }

  TimeOfDay Now() override { return WallClockTimeOfDay(); }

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
      case SDL_QUIT: Halt(0);
      case SDL_WINDOWEVENT:
        wholeScreenDue_ = true;  // exposed or resized: show the whole screen again
        return 0;
      case SDL_KEYDOWN: return KeyDown(event.key.keysym, event.key.repeat != 0);
      case SDL_TEXTINPUT: {
        SDL_Keymod mods = SDL_GetModState();
        ForEachCodePoint(event.text.text, [&](uint32_t cp) {
          if (auto key = KeystrokeOfText(cp, mods)) TypeAhead().Push(*key);
        });
        return 0;
      }
      default: return 0;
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
    if ((key.mod & KMOD_ALT) &&
        (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER)) {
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
      if (event.type == SDL_WINDOWEVENT) wholeScreenDue_ = true;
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
    wholeScreenDue_ = true;
  }

  // Shows what changed in the framebuffer, at most once a display frame. The screen is
  // drawn straight into the window's surface at the largest whole scale that fits, centred;
  // only the box around the changes is converted and sent, so a step of an animation costs
  // a few lines, not a whole frame.
  void ShowIfDue() {
    if (!window_ || (FramebufferVersion() == shownVersion_ && !wholeScreenDue_)) return;
    Micros now = MonotonicMicros();
    if (now - shownAt_ < frameMicros_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    int scale = std::max(1, std::min(surface->w / kScreenWidth, surface->h / kScreenHeight));
    int left = (surface->w - kScreenWidth * scale) / 2, top = (surface->h - kScreenHeight * scale) / 2;
    int x1, y1, x2, y2;
    bool changed = TakeDirtyRegion(x1, y1, x2, y2);
    if (wholeScreenDue_ || scale != shownScale_) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      x1 = 0, y1 = 0, x2 = kScreenWidth - 1, y2 = kScreenHeight - 1;
      changed = true;
    }
    if (changed) {
      CopyScaled(surface, x1, y1, x2, y2, scale, left, top);
      SDL_Rect area{left + x1 * scale, top + y1 * scale, (x2 - x1 + 1) * scale, (y2 - y1 + 1) * scale};
      if (wholeScreenDue_ || scale != shownScale_)
        SDL_UpdateWindowSurface(window_);
      else
        SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    }
    wholeScreenDue_ = false;
    shownScale_ = scale;
    shownVersion_ = FramebufferVersion();
    shownAt_ = MonotonicMicros();
  }

  void CopyScaled(SDL_Surface* surface, int x1, int y1, int x2, int y2, int scale, int left, int top) {
    uint32_t colours[16];
    for (size_t i = 0; i < 16; ++i)
      colours[i] = SDL_MapRGB(surface->format, static_cast<Uint8>(kVgaPalette[i] >> 16),
                              static_cast<Uint8>(kVgaPalette[i] >> 8), static_cast<Uint8>(kVgaPalette[i]));
    const uint8_t* source = FramebufferPixels();
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    int bytes = surface->format->BytesPerPixel;
    for (int y = y1; y <= y2; ++y) {
      for (int dy = 0; dy < scale; ++dy) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + (top + y * scale + dy) * surface->pitch;
        for (int x = x1; x <= x2; ++x) {
          uint32_t c = colours[source[y * kScreenWidth + x] & 15];
          for (int dx = 0; dx < scale; ++dx) {
            uint8_t* p = row + (left + x * scale + dx) * bytes;
            if (bytes == 4)
              *reinterpret_cast<uint32_t*>(p) = c;
            else if (bytes == 2)
              *reinterpret_cast<uint16_t*>(p) = static_cast<uint16_t>(c);
            else
              std::memcpy(p, &c, static_cast<size_t>(bytes));  // 3 bytes: the low ones, on little-endian
          }
        }
      }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }

  SDL_Window* window_ = nullptr;
  uint64_t shownVersion_ = ~uint64_t{0};
  bool wholeScreenDue_ = true;
  int shownScale_ = 0;
  Micros debt_ = 0;
  Micros lastPauseEnd_ = 0;
  Micros shownAt_ = 0;
  Micros frameMicros_ = 1000000 / 60;
};

}  // namespace

Console& SdlConsole() {
  static SdlConsoleImpl console;
  return console;
}
