/*
 * Turns SDL's queue and the SIGTERM flag into single ConsoleEvents. Poll never blocks and Wait
 * may; both look at the flag first, so termination goes ahead of events already queued, and both
 * pass what they read through Translate, which drops the events it has no use for. With the window
 * closed, Poll reads nothing and Wait only waits briefly.
 */
#include "platform/sdl/sdl_event_source.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdint>

#include "platform/sdl/process_signals.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_key_press.h"

namespace {

// The shell's convention for a process ended by a signal: SIGTERM is 15, so 143.
constexpr int kTermExitCode = 128 + SIGTERM;

bool Terminated(ConsoleEvent& event) {
  if (!TerminationRequested()) return false;
  event.kind = ConsoleEvent::Kind::Quit;
  event.exitCode = kTermExitCode;
  return true;
}

}  // namespace

// `event` counts only when this returns true: a click off the picture has already set its kind by
// then.
bool SdlEventSource::Translate(const SDL_Event& sdl, ConsoleEvent& event) const {
  switch (sdl.type) {
    case SDL_QUIT:
      event.kind = ConsoleEvent::Kind::Quit;
      event.exitCode = 0;
      return true;
    case SDL_WINDOWEVENT: event.kind = ConsoleEvent::Kind::WindowChanged; return true;
    case SDL_KEYDOWN:
      event.kind = ConsoleEvent::Kind::KeyDown;
      event.key = KeyPressOfSdl(sdl.key.keysym, sdl.key.repeat != 0);
      return true;
    case SDL_TEXTINPUT:
      event.kind = ConsoleEvent::Kind::Text;
      event.key = KeyPress{};
      event.key.mods = KeyModsOfSdl(static_cast<uint16_t>(SDL_GetModState()));
      event.text = sdl.text.text;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (sdl.button.button != SDL_BUTTON_LEFT || !pointOf_) return false;
      event.kind = ConsoleEvent::Kind::PictureClick;
      return pointOf_(sdl.button.x, sdl.button.y, event.x, event.y);
    default: return false;
  }
}

bool SdlEventSource::Poll(ConsoleEvent& event) {
  if (Terminated(event)) return true;
  if (!windowOpen_) return false;
  const Uint64 now = SDL_GetPerformanceCounter();
  // Counter ticks become microseconds before the comparison. SDL_PeepEvents does not pump by
  // itself, so between pumps only events already queued are found.
  if (lastPump_ == 0 || (now - lastPump_) * 1000000 / SDL_GetPerformanceFrequency() >= kPumpGapMicros) {
    SDL_PumpEvents();
    lastPump_ = now;
  }
  SDL_Event sdl;
  while (SDL_PeepEvents(&sdl, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    if (Translate(sdl, event)) return true;
  return false;
}

bool SdlEventSource::Wait(ConsoleEvent& event, Micros timeout) {
  if (Terminated(event)) return true;
  // Without a window no event comes, but a signal: such a wait only waits a little.
  if (!windowOpen_) timeout = std::min<Micros>(timeout, kClosedWaitMicros);
  // A wait that nothing times is where an idle program stands: SDL's audio, if it found no
  // device, stops there (platform/sdl/sdl_audio.h).
  if (timeout == kNoTimeout) StopUnusedSdlAudio();
  SDL_Event sdl;
  // SDL waits in whole milliseconds: 400 microseconds would divide to 0, so the clamp makes it 1.
  int got =
      timeout == kNoTimeout
          ? SDL_WaitEvent(&sdl)
          : SDL_WaitEventTimeout(&sdl, static_cast<int>(std::clamp<Micros>(timeout / 1000, 1, INT32_MAX)));
  if (Terminated(event)) return true;  // woken for it
  return got && Translate(sdl, event);
}
