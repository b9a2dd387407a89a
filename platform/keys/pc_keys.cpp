#include "platform/keys/pc_keys.h"

#include "platform/keys/hid_usages.h"

namespace {

struct ExtendedKey {
  uint16_t usage;
  uint8_t plain, shift, ctrl, alt;  // PC scan codes; 0 where the chord gives none
};

// clang-format off
// PC scan codes of the keys that arrive as 0 followed by a code.
constexpr ExtendedKey kExtendedKeys[] = {
    {hid::kUp, 72, 72, 141, 152},        {hid::kDown, 80, 80, 145, 160},
    {hid::kLeft, 75, 75, 115, 155},      {hid::kRight, 77, 77, 116, 157},
    {hid::kHome, 71, 71, 119, 151},      {hid::kEnd, 79, 79, 117, 159},
    {hid::kPageUp, 73, 73, 132, 153},    {hid::kPageDown, 81, 81, 118, 161},
    {hid::kInsert, 82, 82, 146, 162},    {hid::kDelete, 83, 83, 147, 163},
    {hid::kF1, 59, 84, 94, 104},         {hid::kF1 + 1, 60, 85, 95, 105},
    {hid::kF1 + 2, 61, 86, 96, 106},     {hid::kF1 + 3, 62, 87, 97, 107},
    {hid::kF1 + 4, 63, 88, 98, 108},     {hid::kF1 + 5, 64, 89, 99, 109},
    {hid::kF1 + 6, 65, 90, 100, 110},    {hid::kF1 + 7, 66, 91, 101, 111},
    {hid::kF1 + 8, 67, 92, 102, 112},    {hid::kF10, 68, 93, 103, 113},
    {hid::kF11, 133, 135, 137, 139},     {hid::kF12, 134, 136, 138, 140},
};

// The keypad's navigation keys when Num Lock is off; with it on they type digits.
constexpr ExtendedKey kKeypadKeys[] = {
    {hid::kKp8, 72, 72, 141, 0}, {hid::kKp2, 80, 80, 145, 0},
    {hid::kKp4, 75, 75, 115, 0}, {hid::kKp6, 77, 77, 116, 0},
    {hid::kKp7, 71, 71, 119, 0}, {hid::kKp1, 79, 79, 117, 0},
    {hid::kKp9, 73, 73, 132, 0}, {hid::kKp3, 81, 81, 118, 0},
    {hid::kKp0, 82, 82, 146, 0}, {hid::kKpPeriod, 83, 83, 147, 0},
    {hid::kKp5, 76, 76, 143, 0},
};
// clang-format on

// Scan codes of the typing keys, by position, for Alt chords.
uint8_t AltScanCode(uint16_t usage) {
  static constexpr uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (usage >= hid::kA && usage <= hid::kZ) return kLetters[usage - hid::kA];
  if (usage >= hid::k1 && usage <= hid::k0) return static_cast<uint8_t>(120 + (usage - hid::k1));
  switch (usage) {
    case hid::kMinus: return 130;
    case hid::kEquals: return 131;
    case hid::kLeftBracket: return 26;
    case hid::kRightBracket: return 27;
    case hid::kSemicolon: return 39;
    case hid::kApostrophe: return 40;
    case hid::kGrave: return 41;
    case hid::kBackslash: return 43;
    case hid::kComma: return 51;
    case hid::kPeriod: return 52;
    case hid::kSlash: return 53;
    case hid::kSpace: return 57;
    case hid::kEscape: return 1;
    case hid::kBackspace: return 14;
    case hid::kTab: return 165;
    case hid::kReturn: return 28;
    default: return 0;
  }
}

std::optional<Keystroke> FromTable(const ExtendedKey& key, KeyMods mods) {
  uint8_t scan = (mods & kModLeftAlt) ? key.alt
                 : (mods & kModCtrl)  ? key.ctrl
                 : (mods & kModShift) ? key.shift
                                      : key.plain;
  if (scan == 0) scan = key.plain;
  return Keystroke{0, scan};
}

Keystroke Plain(uint8_t code) { return Keystroke{code, 0}; }

}  // namespace

std::optional<Keystroke> KeystrokeOfKeyPress(const KeyPress& key) {
  bool ctrl = key.mods & kModCtrl;
  bool alt = key.mods & kModLeftAlt;  // the right Alt is often AltGr, which types characters
  bool shift = key.mods & kModShift;

  for (const ExtendedKey& k : kExtendedKeys)
    if (k.usage == key.usage) return FromTable(k, key.mods);
  if (!(key.mods & kModNumLock))
    for (const ExtendedKey& k : kKeypadKeys)
      if (k.usage == key.usage) return FromTable(k, key.mods);

  switch (key.usage) {
    case hid::kReturn:
    case hid::kKpEnter:
      if (alt) return Keystroke{0, 28};
      return Plain(ctrl ? 10 : 13);
    case hid::kEscape: return alt ? Keystroke{0, 1} : Plain(27);
    case hid::kBackspace: return alt ? Keystroke{0, 14} : Plain(ctrl ? 127 : 8);
    case hid::kTab:
      if (ctrl) return Keystroke{0, 148};
      if (alt) return Keystroke{0, 165};
      return shift ? Keystroke{0, 15} : Plain(9);
    default: break;
  }

  if (alt) {
    if (uint8_t scan = AltScanCode(key.usage)) return Keystroke{0, scan};
    return std::nullopt;
  }
  if (ctrl) {
    // Ctrl with a letter gives 1 to 26 by the letter the layout puts on the key.
    char32_t c = key.layoutChar;
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c >= 'a' && c <= 'z') return Plain(static_cast<uint8_t>(c - 'a' + 1));
    switch (c) {
      case '[': return Plain(27);
      case '\\': return Plain(28);
      case ']': return Plain(29);
      case '6': return Plain(30);
      case '-': return Plain(31);
      case '2': return Keystroke{0, 3};
      default: return std::nullopt;
    }
  }
  return std::nullopt;  // printable keys arrive as text input
}

std::optional<Keystroke> KeystrokeOfText(char32_t codePoint, KeyMods mods) {
  if (mods & (kModCtrl | kModLeftAlt)) return std::nullopt;
  if (codePoint < 32 || codePoint == 127) return std::nullopt;
  // Characters beyond ASCII have no PC code of their own here; they still count as a key.
  if (codePoint > 255) return Plain('?');
  return Plain(static_cast<uint8_t>(codePoint));
}
