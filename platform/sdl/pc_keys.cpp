/*
 * Turns SDL key presses and text input into keystrokes: a character code, or code 0 with a PC scan
 * code. A key press is looked up first in the tables of navigation and function keys, then among
 * keys such as Enter and Tab, then as an Alt or Ctrl chord. A press that matches none of these
 * gives nothing, since its character comes through KeystrokeOfText, which in turn refuses held
 * Ctrl or left Alt. The two must keep this split, or one press would count twice or not at all.
 */
#include "platform/sdl/pc_keys.h"

namespace {

struct ExtendedKey {
  SDL_Scancode scancode;
  uint8_t plain, shift, ctrl, alt;  // PC scan codes; 0 where the chord gives none
};

// PC scan codes of the keys that arrive as 0 followed by a code.
constexpr ExtendedKey kExtendedKeys[] = {
    {SDL_SCANCODE_UP, 72, 72, 141, 152},     {SDL_SCANCODE_DOWN, 80, 80, 145, 160},
    {SDL_SCANCODE_LEFT, 75, 75, 115, 155},   {SDL_SCANCODE_RIGHT, 77, 77, 116, 157},
    {SDL_SCANCODE_HOME, 71, 71, 119, 151},   {SDL_SCANCODE_END, 79, 79, 117, 159},
    {SDL_SCANCODE_PAGEUP, 73, 73, 132, 153}, {SDL_SCANCODE_PAGEDOWN, 81, 81, 118, 161},
    {SDL_SCANCODE_INSERT, 82, 82, 146, 162}, {SDL_SCANCODE_DELETE, 83, 83, 147, 163},
    {SDL_SCANCODE_F1, 59, 84, 94, 104},      {SDL_SCANCODE_F2, 60, 85, 95, 105},
    {SDL_SCANCODE_F3, 61, 86, 96, 106},      {SDL_SCANCODE_F4, 62, 87, 97, 107},
    {SDL_SCANCODE_F5, 63, 88, 98, 108},      {SDL_SCANCODE_F6, 64, 89, 99, 109},
    {SDL_SCANCODE_F7, 65, 90, 100, 110},     {SDL_SCANCODE_F8, 66, 91, 101, 111},
    {SDL_SCANCODE_F9, 67, 92, 102, 112},     {SDL_SCANCODE_F10, 68, 93, 103, 113},
    {SDL_SCANCODE_F11, 133, 135, 137, 139},  {SDL_SCANCODE_F12, 134, 136, 138, 140},
};

// The keypad's navigation keys when Num Lock is off; with it on they type digits.
constexpr ExtendedKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_8, 72, 72, 141, 0}, {SDL_SCANCODE_KP_2, 80, 80, 145, 0},
    {SDL_SCANCODE_KP_4, 75, 75, 115, 0}, {SDL_SCANCODE_KP_6, 77, 77, 116, 0},
    {SDL_SCANCODE_KP_7, 71, 71, 119, 0}, {SDL_SCANCODE_KP_1, 79, 79, 117, 0},
    {SDL_SCANCODE_KP_9, 73, 73, 132, 0}, {SDL_SCANCODE_KP_3, 81, 81, 118, 0},
    {SDL_SCANCODE_KP_0, 82, 82, 146, 0}, {SDL_SCANCODE_KP_PERIOD, 83, 83, 147, 0},
    {SDL_SCANCODE_KP_5, 76, 76, 143, 0},
};

// Scan codes of the typing keys, by position, for Alt chords.
uint8_t AltScanCode(SDL_Scancode sc) {
  // In alphabetical order, not keyboard order: A gives 30, B gives 48.
  static constexpr uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return kLetters[sc - SDL_SCANCODE_A];
  // SDL numbers the digit row 1 to 9 and then 0, so 1 gives 120 and 0 gives 129.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) return static_cast<uint8_t>(120 + (sc - SDL_SCANCODE_1));
  switch (sc) {
    case SDL_SCANCODE_MINUS: return 130;
    case SDL_SCANCODE_EQUALS: return 131;
    case SDL_SCANCODE_LEFTBRACKET: return 26;
    case SDL_SCANCODE_RIGHTBRACKET: return 27;
    case SDL_SCANCODE_SEMICOLON: return 39;
    case SDL_SCANCODE_APOSTROPHE: return 40;
    case SDL_SCANCODE_GRAVE: return 41;
    case SDL_SCANCODE_BACKSLASH: return 43;
    case SDL_SCANCODE_COMMA: return 51;
    case SDL_SCANCODE_PERIOD: return 52;
    case SDL_SCANCODE_SLASH: return 53;
    case SDL_SCANCODE_SPACE: return 57;
    case SDL_SCANCODE_ESCAPE: return 1;
    case SDL_SCANCODE_BACKSPACE: return 14;
    case SDL_SCANCODE_TAB: return 165;
    case SDL_SCANCODE_RETURN: return 28;
    default: return 0;
  }
}

// When several modifiers are held, Alt wins over Ctrl and Ctrl over Shift: Ctrl+Shift+F1 gives 94.
std::optional<Keystroke> FromTable(const ExtendedKey& key, SDL_Keymod mods) {
  uint8_t scan = (mods & KMOD_LALT)    ? key.alt
                 : (mods & KMOD_CTRL)  ? key.ctrl
                 : (mods & KMOD_SHIFT) ? key.shift
                                       : key.plain;
  // Alt with keypad 8 has 0 in its column and so gives the plain code, 72.
  if (scan == 0) scan = key.plain;
  return Keystroke{0, scan};
}

// ReadKey looks at the scan code only when the character code is 0, so it can stay 0 here.
Keystroke Plain(uint8_t code) { return Keystroke{code, 0}; }

}  // namespace

std::optional<Keystroke> KeystrokeOfKeyDown(const SDL_Keysym& key) {
  SDL_Keymod mods = static_cast<SDL_Keymod>(key.mod);
  bool ctrl = mods & KMOD_CTRL;
  bool alt = mods & KMOD_LALT;  // the right Alt is often AltGr, which types characters
  bool shift = mods & KMOD_SHIFT;

  for (const ExtendedKey& k : kExtendedKeys)
    if (k.scancode == key.scancode) return FromTable(k, mods);
  // With Num Lock on, an unmodified keypad 8 matches nothing further down either and is left to
  // text input.
  if (!(mods & KMOD_NUM))
    for (const ExtendedKey& k : kKeypadKeys)
      if (k.scancode == key.scancode) return FromTable(k, mods);

  // These keys come before the general chords because their codes do not follow the letter rules:
  // Ctrl+Enter gives 10, Ctrl+Backspace 127.
  switch (key.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (alt) return Keystroke{0, 28};
      return Plain(ctrl ? 10 : 13);
    case SDL_SCANCODE_ESCAPE: return alt ? Keystroke{0, 1} : Plain(27);
    case SDL_SCANCODE_BACKSPACE: return alt ? Keystroke{0, 14} : Plain(ctrl ? 127 : 8);
    case SDL_SCANCODE_TAB:
      // Ctrl is tested before Alt here, unlike elsewhere, so both together with Tab give 148.
      if (ctrl) return Keystroke{0, 148};
      if (alt) return Keystroke{0, 165};
      return shift ? Keystroke{0, 15} : Plain(9);
    default: break;
  }

  // Alt settles the matter even when Ctrl is held too: Ctrl+Alt+A gives 0 and 30, not 1. A key
  // without an Alt code gives nothing rather than its Ctrl code.
  if (alt) {
    if (uint8_t scan = AltScanCode(key.scancode)) return Keystroke{0, scan};
    return std::nullopt;
  }
  if (ctrl) {
    // Ctrl with a letter gives 1 to 26 by the letter the layout puts on the key.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return Plain(static_cast<uint8_t>(key.sym - SDLK_a + 1));
    switch (key.sym) {
      case SDLK_LEFTBRACKET: return Plain(27);
      case SDLK_BACKSLASH: return Plain(28);
      case SDLK_RIGHTBRACKET: return Plain(29);
      case SDLK_6: return Plain(30);
      case SDLK_MINUS: return Plain(31);
      // The one Ctrl chord in this switch that is an extended key, read as 0 and then 3.
      case SDLK_2: return Keystroke{0, 3};
      default: return std::nullopt;
    }
  }
  return std::nullopt;  // printable keys arrive as text input
}

std::optional<Keystroke> KeystrokeOfText(uint32_t codePoint, SDL_Keymod mods) {
  if ((mods & KMOD_CTRL) || (mods & KMOD_LALT)) return std::nullopt;
  // Control characters, such as 13 for Enter, already came from the key press.
  if (codePoint < 32 || codePoint == 127) return std::nullopt;
  // Characters beyond ASCII have no PC code of their own here; they still count as a key.
  if (codePoint > 255) return Plain('?');
  // Values up to 255 pass unchanged: U+00E9 gives 233.
  return Plain(static_cast<uint8_t>(codePoint));
}
