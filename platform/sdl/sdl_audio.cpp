#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace {
bool startFailed = false;
}

bool StartSdlAudio() {
  if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
  if (startFailed) return false;
  // Audio brings SDL's event subsystem along; the program answers its signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    startFailed = true;
    return false;
  }
  return true;
}

void StopSdlAudio() {
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  startFailed = false;
}
