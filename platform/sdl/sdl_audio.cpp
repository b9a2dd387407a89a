#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "platform/base/diagnostics.h"
#include "platform/sdl/muted_standard_error.h"

namespace {
bool startFailed = false;
bool noDeviceReported = false;
bool unused = false;
}  // namespace

bool StartSdlAudio() {
  if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
  if (startFailed) return false;
  // Audio brings SDL's event subsystem along; the program answers its signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  int started;
  {
    MutedStandardError muted;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  if (started != 0) {
    startFailed = true;
    ReportNoSoundDevice();
    return false;
  }
  return true;
}

void ReportNoSoundDevice() {
  if (noDeviceReported) return;
  noDeviceReported = true;
  ReportProblem("no sound device, the music is off");
}

void StopSdlAudio() {
  if (SDL_WasInit(SDL_INIT_AUDIO)) {
    MutedStandardError muted;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  startFailed = false;
  unused = false;
}

void MarkSdlAudioUnused() {
  unused = true;
  startFailed = true;  // no second start either
}

void StopUnusedSdlAudio() {
  if (!SdlAudioUnusedAndRunning()) return;
  MutedStandardError muted;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioUnusedAndRunning() { return unused && SDL_WasInit(SDL_INIT_AUDIO); }
