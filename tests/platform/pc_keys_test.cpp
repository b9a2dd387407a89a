// Key presses of a modern keyboard as the codes a PC keyboard gave.

#include "platform/pc_keys.h"

#include <gtest/gtest.h>

#include "platform/sdl/sdl_key_press.h"

namespace {

SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym = SDLK_UNKNOWN, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

TEST(PcKeys, KeyPressesGiveTheirPcCodes) {
  struct Case {
    const char* name;
    SDL_Keysym key;
    int code, scan;  // -1: no keystroke from the key press itself
  } cases[] = {
      {"up", Key(SDL_SCANCODE_UP), 0, 72},
      {"down", Key(SDL_SCANCODE_DOWN), 0, 80},
      {"left", Key(SDL_SCANCODE_LEFT), 0, 75},
      {"right", Key(SDL_SCANCODE_RIGHT), 0, 77},
      {"home", Key(SDL_SCANCODE_HOME), 0, 71},
      {"end", Key(SDL_SCANCODE_END), 0, 79},
      {"page up", Key(SDL_SCANCODE_PAGEUP), 0, 73},
      {"page down", Key(SDL_SCANCODE_PAGEDOWN), 0, 81},
      {"insert", Key(SDL_SCANCODE_INSERT), 0, 82},
      {"delete", Key(SDL_SCANCODE_DELETE), 0, 83},
      {"F1", Key(SDL_SCANCODE_F1), 0, 59},
      {"F10", Key(SDL_SCANCODE_F10), 0, 68},
      {"F11", Key(SDL_SCANCODE_F11), 0, 133},
      {"F12", Key(SDL_SCANCODE_F12), 0, 134},
      {"shift F1", Key(SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT), 0, 84},
      {"ctrl left", Key(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL), 0, 115},
      {"alt F4", Key(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT), 0, 107},
      {"enter", Key(SDL_SCANCODE_RETURN, SDLK_RETURN), 13, 0},
      {"keypad enter", Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 13, 0},
      {"esc", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 27, 0},
      {"backspace", Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), 8, 0},
      {"tab", Key(SDL_SCANCODE_TAB, SDLK_TAB), 9, 0},
      {"shift tab", Key(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), 0, 15},
      {"ctrl A", Key(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), 1, 0},
      {"ctrl Z by the layout's letter", Key(SDL_SCANCODE_Y, SDLK_z, KMOD_RCTRL), 26, 0},
      {"alt X", Key(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), 0, 45},
      {"alt Q by the key's place", Key(SDL_SCANCODE_Q, SDLK_a, KMOD_LALT), 0, 16},
      {"alt 1", Key(SDL_SCANCODE_1, SDLK_1, KMOD_LALT), 0, 120},
      {"keypad 8 without num lock", Key(SDL_SCANCODE_KP_8, SDLK_KP_8), 0, 72},
      {"keypad 8 with num lock: typed as text", Key(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), -1, 0},
      {"a letter: typed as text", Key(SDL_SCANCODE_H, SDLK_h, KMOD_LSHIFT), -1, 0},
      {"a lone shift", Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), -1, 0},
      {"caps lock", Key(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK), -1, 0},
  };
  for (const Case& c : cases) {
    std::optional<Keystroke> key = KeystrokeOfKeyPress(KeyPressOfSdl(c.key));
    if (c.code < 0) {
      EXPECT_FALSE(key) << c.name;
      continue;
    }
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->code, c.code) << c.name;
    if (c.code == 0) {
      EXPECT_EQ(key->scan, c.scan) << c.name;
    }
  }
}

TEST(PcKeys, TextGivesCharacterCodes) {
  EXPECT_EQ(KeystrokeOfText('H', KeyModsOfSdl(KMOD_LSHIFT))->code,
            72);  // the menu's "H" moves up like the arrow
  EXPECT_EQ(KeystrokeOfText('P', KeyModsOfSdl(KMOD_NONE))->code, 80);
  EXPECT_EQ(KeystrokeOfText('7', KeyModsOfSdl(KMOD_NUM))->code, '7');
  EXPECT_EQ(KeystrokeOfText(' ', KeyModsOfSdl(KMOD_NONE))->code, ' ');
  EXPECT_EQ(KeystrokeOfText(0xe9, KeyModsOfSdl(KMOD_RALT))->code, 0xe9);  // AltGr types characters
  EXPECT_EQ(KeystrokeOfText(0x103, KeyModsOfSdl(KMOD_NONE))->code, '?');  // beyond one byte: still a key
  EXPECT_FALSE(KeystrokeOfText('c', KeyModsOfSdl(KMOD_LCTRL)));           // chords come from the key press
  EXPECT_FALSE(KeystrokeOfText('x', KeyModsOfSdl(KMOD_LALT)));
  EXPECT_FALSE(KeystrokeOfText(127, KeyModsOfSdl(KMOD_NONE)));
}

}  // namespace
