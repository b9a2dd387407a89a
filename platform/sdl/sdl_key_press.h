#pragma once
// SDL's description of a key press in the console core's terms. SDL's scancodes are the
// USB HID usages already.

#include <SDL.h>

#include "platform/keys/key_press.h"

KeyMods KeyModsOfSdl(uint16_t sdlMods);
KeyPress KeyPressOfSdl(const SDL_Keysym& key, bool repeat = false);
