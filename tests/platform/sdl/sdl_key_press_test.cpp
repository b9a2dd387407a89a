// SDL's key events in the console core's terms: the place of the key, what the layout puts
// on it, and the modifiers held.

#include "platform/sdl/sdl_key_press.h"

#include <gtest/gtest.h>

#include "platform/keys/hid_usages.h"

namespace {

SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

// The usage must follow the scancode and the character must follow the keycode, each without
// regard to the other: the key at Y under a layout that puts z there gives usage kA + 24 with
// U'z'. SDL numbers its scancodes by USB usage, but the mode key is an exception and has to be
// mapped to the right Alt. SDL marks keycodes that have no character with a high bit, and those
// must come out as 0 and not as a huge character.
TEST(SdlKeyPress, ScancodesAreUsagesAndKeycodesTheLayoutsCharacters) {
  struct Case {
    const char* name;
    SDL_Keysym key;
    uint16_t usage;
    char32_t layoutChar;
  } cases[] = {
      {"a letter", Key(SDL_SCANCODE_A, SDLK_a), hid::kA, U'a'},
      {"a letter moved by the layout", Key(SDL_SCANCODE_Y, SDLK_z), hid::kA + 24, U'z'},
      {"a digit", Key(SDL_SCANCODE_1, SDLK_1), hid::k1, U'1'},
      {"enter", Key(SDL_SCANCODE_RETURN, SDLK_RETURN), hid::kReturn, U'\r'},
      {"esc", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), hid::kEscape, U'\x1b'},
      {"an arrow: no character", Key(SDL_SCANCODE_LEFT, SDLK_LEFT), hid::kLeft, 0},
      {"a function key: no character", Key(SDL_SCANCODE_F11, SDLK_F11), hid::kF11, 0},
      {"keypad 8: no character", Key(SDL_SCANCODE_KP_8, SDLK_KP_8), hid::kKp8, 0},
      {"a layout's own letter", Key(SDL_SCANCODE_LEFTBRACKET, 0x103), hid::kLeftBracket, U'\u0103'},
      {"AltGr reported as the mode key", Key(SDL_SCANCODE_MODE, SDLK_MODE), hid::kRightAlt, 0},
      {"no scancode", Key(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN), 0, 0},
  };
  for (const Case& c : cases) {
    const KeyPress press = KeyPressOfSdl(c.key);
    EXPECT_EQ(press.usage, c.usage) << c.name;
    EXPECT_EQ(press.layoutChar, c.layoutChar) << c.name;
    EXPECT_FALSE(press.repeat) << c.name;
  }
  // The repeat flag comes from the second argument, not from the key itself, and is false when
  // left out, as in the loop above.
  EXPECT_TRUE(KeyPressOfSdl(Key(SDL_SCANCODE_A, SDLK_a), true).repeat);
}

// Left and right must stay apart because the combined case needs it: left Ctrl with right Alt may
// not turn into both sides of either key.
TEST(SdlKeyPress, EachModifierIsKeptOnItsSide) {
  struct Case {
    uint16_t sdl;
    KeyMods mods;
  } cases[] = {
      {KMOD_NONE, 0},
      {KMOD_LSHIFT, kModLeftShift},
      {KMOD_RSHIFT, kModRightShift},
      {KMOD_LCTRL, kModLeftCtrl},
      {KMOD_RCTRL, kModRightCtrl},
      {KMOD_LALT, kModLeftAlt},
      {KMOD_RALT, kModRightAlt},
      {KMOD_NUM, kModNumLock},
      {KMOD_LCTRL | KMOD_RALT | KMOD_NUM, kModLeftCtrl | kModRightAlt | kModNumLock},
      // Locks and keys the console gives no meaning to are left out.
      {KMOD_CAPS | KMOD_LGUI | KMOD_MODE, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyModsOfSdl(c.sdl), c.mods) << "SDL mods " << c.sdl;
    // The same bits go through the whole key press too, so the modifiers it carries cannot differ
    // from the direct conversion.
    EXPECT_EQ(KeyPressOfSdl(Key(SDL_SCANCODE_X, SDLK_x, c.sdl)).mods, c.mods) << "SDL mods " << c.sdl;
  }
}

}  // namespace
