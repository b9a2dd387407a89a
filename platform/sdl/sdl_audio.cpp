/*
 * Tracks SDL's process-wide audio with a few flags beside SDL's own record of whether it runs.
 * Start asks that record first, then startFailed_, which blocks another attempt until Stop clears
 * it.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "platform/base/diagnostics.h"
#include "platform/sdl/muted_standard_error.h"

SdlAudio& TheSdlAudio() {
  static SdlAudio audio;
  return audio;
}

bool SdlAudio::Start() {
  if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
  if (startFailed_) return false;
  // Audio brings SDL's event subsystem along; the program answers its signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  int started;
  {
    // The muting must end with this block, or the line from ReportNoDevice would go to /dev/null
    // as well.
    MutedStandardError muted;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  if (started != 0) {
    startFailed_ = true;
    ReportNoDevice();
    return false;
  }
  return true;
}

void SdlAudio::ReportNoDevice() {
  if (noDeviceReported_) return;
  noDeviceReported_ = true;
  ReportProblem("no sound device, the music is off");
}

void SdlAudio::Stop() {
  if (SDL_WasInit(SDL_INIT_AUDIO)) {
    MutedStandardError muted;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // noDeviceReported_ is left set, so a later failed start is not reported again.
  startFailed_ = false;
  unused_ = false;
}

void SdlAudio::MarkUnused() {
  unused_ = true;
  startFailed_ = true;  // no second start either
}

void SdlAudio::StopUnused() {
  if (!UnusedAndRunning()) return;
  MutedStandardError muted;
  // The flags stay set, so Start returns false afterwards until Stop is called.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::UnusedAndRunning() const { return unused_ && SDL_WasInit(SDL_INIT_AUDIO); }
