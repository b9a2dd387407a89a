#include "platform/sdl/sdl_key_press.h"

#include "platform/keys/hid_usages.h"

KeyMods KeyModsOfSdl(uint16_t sdlMods) {
  struct Pair {
    uint16_t sdl;
    KeyMods mod;
  };
  static constexpr Pair kPairs[] = {
      {KMOD_LSHIFT, kModLeftShift}, {KMOD_RSHIFT, kModRightShift}, {KMOD_LCTRL, kModLeftCtrl},
      {KMOD_RCTRL, kModRightCtrl},  {KMOD_LALT, kModLeftAlt},      {KMOD_RALT, kModRightAlt},
      {KMOD_NUM, kModNumLock},
  };
  KeyMods mods = 0;
  for (const Pair& pair : kPairs)
    if (sdlMods & pair.sdl) mods |= pair.mod;
  return mods;
}

KeyPress KeyPressOfSdl(const SDL_Keysym& key, bool repeat) {
  KeyPress press;
  if (key.scancode == SDL_SCANCODE_MODE)
    press.usage = hid::kRightAlt;  // AltGr, as some X keyboard maps report it
  else if (key.scancode > 0 && key.scancode <= 0xffff)
    press.usage = static_cast<uint16_t>(key.scancode);
  // The keycode of a key that types a character is that character, unshifted.
  if (key.sym > 0 && !(key.sym & SDLK_SCANCODE_MASK)) press.layoutChar = static_cast<char32_t>(key.sym);
  press.mods = KeyModsOfSdl(key.mod);
  press.repeat = repeat;
  return press;
}
