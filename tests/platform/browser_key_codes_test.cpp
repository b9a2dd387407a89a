// A browser's KeyboardEvent.code names reach the same PC codes as SDL's scancodes.

#include "platform/keys/browser_key_codes.h"

#include <gtest/gtest.h>

#include "platform/keys/pc_keys.h"
#include "platform/sdl/sdl_key_press.h"

namespace {

// The two sides can be compared directly because SDL numbers its scancodes by the USB HID keyboard
// usages, which is also what the browser names are turned into. The table samples both ends of the
// letter, digit and function key ranges, and keys whose names follow no pattern.
TEST(BrowserKeyCodes, NameTheSameKeysAsSdlsScancodes) {
  struct Case {
    const char* code;
    SDL_Scancode scancode;
  } cases[] = {
      {"KeyA", SDL_SCANCODE_A},
      {"KeyZ", SDL_SCANCODE_Z},
      {"Digit1", SDL_SCANCODE_1},
      {"Digit0", SDL_SCANCODE_0},
      {"F1", SDL_SCANCODE_F1},
      {"F10", SDL_SCANCODE_F10},
      {"F12", SDL_SCANCODE_F12},
      {"Enter", SDL_SCANCODE_RETURN},
      {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
      {"Escape", SDL_SCANCODE_ESCAPE},
      {"Backspace", SDL_SCANCODE_BACKSPACE},
      {"Tab", SDL_SCANCODE_TAB},
      {"Space", SDL_SCANCODE_SPACE},
      {"ArrowUp", SDL_SCANCODE_UP},
      {"ArrowDown", SDL_SCANCODE_DOWN},
      {"ArrowLeft", SDL_SCANCODE_LEFT},
      {"ArrowRight", SDL_SCANCODE_RIGHT},
      {"Home", SDL_SCANCODE_HOME},
      {"PageDown", SDL_SCANCODE_PAGEDOWN},
      {"Delete", SDL_SCANCODE_DELETE},
      {"Numpad8", SDL_SCANCODE_KP_8},
      {"Numpad0", SDL_SCANCODE_KP_0},
      {"NumpadDecimal", SDL_SCANCODE_KP_PERIOD},
      {"Pause", SDL_SCANCODE_PAUSE},
      {"ScrollLock", SDL_SCANCODE_SCROLLLOCK},
      {"BracketLeft", SDL_SCANCODE_LEFTBRACKET},
      {"Quote", SDL_SCANCODE_APOSTROPHE},
      {"Backquote", SDL_SCANCODE_GRAVE},
      {"ShiftLeft", SDL_SCANCODE_LSHIFT},
      {"AltRight", SDL_SCANCODE_RALT},
      {"ControlRight", SDL_SCANCODE_RCTRL},
  };
  for (const Case& c : cases) EXPECT_EQ(UsageOfBrowserKeyCode(c.code), c.scancode) << c.code;
  // Near misses must give 0 rather than a neighbouring key: a lower-case letter, a second digit, a
  // number outside F1 to F12, a leading zero.
  for (const char* unknown :
       {"", "Key", "Keya", "KeyAA", "Digit", "Digit10", "F0", "F13", "F01", "Arrow", "Fn"})
    EXPECT_EQ(UsageOfBrowserKeyCode(unknown), 0) << unknown;
}

// Follows the usage one step further, through KeystrokeOfKeyPress, to the PC code.
TEST(BrowserKeyCodes, GiveThePcCodesOfTheKeys) {
  KeyPress up{UsageOfBrowserKeyCode("ArrowUp"), 0, 0, false};
  EXPECT_EQ(KeystrokeOfKeyPress(up)->scan, 72);
  // Alt moves the function keys to their own scan codes, from 104 for F1, so F4 gives 104 + 3 =
  // 107.
  KeyPress altF4{UsageOfBrowserKeyCode("F4"), 0, kModLeftAlt, false};
  EXPECT_EQ(KeystrokeOfKeyPress(altF4)->scan, 107);
  // The control code follows the layout's character, not the key's place: z is the 26th letter,
  // where y would give 25.
  KeyPress ctrlZ{UsageOfBrowserKeyCode("KeyY"), 'z', kModLeftCtrl, false};  // a German layout
  EXPECT_EQ(KeystrokeOfKeyPress(ctrlZ)->code, 26);
}

}  // namespace
