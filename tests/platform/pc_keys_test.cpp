// Key presses of a modern keyboard, as every backend describes them, as the codes a PC
// keyboard gave.

#include "platform/keys/pc_keys.h"

#include <gtest/gtest.h>

#include "platform/keys/hid_usages.h"

namespace {

// The repeat flag keeps its default, since no case here depends on it.
KeyPress Key(uint16_t usage, char32_t layoutChar, KeyMods mods) {
  KeyPress key;
  key.usage = usage;
  key.layoutChar = layoutChar;
  key.mods = mods;
  return key;
}

// Ctrl chords go by the layout's letter and Alt chords by the key's place. Ctrl with the key at kA
// + 24 that types z gives 26, the number of Z in the alphabet, while Alt with the key at kA + 16
// gives scan 16 though the layout types a there.
TEST(PcKeys, KeyPressesGiveTheirPcCodes) {
  struct Case {
    const char* name;
    KeyPress key;
    int code, scan;  // -1: no keystroke from the key press itself
  } cases[] = {
      {"up", Key(hid::kUp, 0, 0), 0, 72},
      {"down", Key(hid::kDown, 0, 0), 0, 80},
      {"left", Key(hid::kLeft, 0, 0), 0, 75},
      {"right", Key(hid::kRight, 0, 0), 0, 77},
      {"home", Key(hid::kHome, 0, 0), 0, 71},
      {"end", Key(hid::kEnd, 0, 0), 0, 79},
      {"page up", Key(hid::kPageUp, 0, 0), 0, 73},
      {"page down", Key(hid::kPageDown, 0, 0), 0, 81},
      {"insert", Key(hid::kInsert, 0, 0), 0, 82},
      {"delete", Key(hid::kDelete, 0, 0), 0, 83},
      {"F1", Key(hid::kF1, 0, 0), 0, 59},
      {"F10", Key(hid::kF10, 0, 0), 0, 68},
      {"F11", Key(hid::kF11, 0, 0), 0, 133},
      {"F12", Key(hid::kF12, 0, 0), 0, 134},
      {"shift F1", Key(hid::kF1, 0, kModLeftShift), 0, 84},
      {"ctrl left", Key(hid::kLeft, 0, kModLeftCtrl), 0, 115},
      {"alt F4", Key(hid::kF1 + 3, 0, kModLeftAlt), 0, 107},
      {"enter", Key(hid::kReturn, U'\r', 0), 13, 0},
      {"keypad enter", Key(hid::kKpEnter, 0, 0), 13, 0},
      {"esc", Key(hid::kEscape, U'\x1b', 0), 27, 0},
      {"backspace", Key(hid::kBackspace, U'\b', 0), 8, 0},
      {"tab", Key(hid::kTab, U'\t', 0), 9, 0},
      {"shift tab", Key(hid::kTab, U'\t', kModLeftShift), 0, 15},
      {"ctrl A", Key(hid::kA, U'a', kModLeftCtrl), 1, 0},
      {"ctrl Z by the layout's letter", Key(hid::kA + 24, U'z', kModRightCtrl), 26, 0},
      {"alt X", Key(hid::kA + 23, U'x', kModLeftAlt), 0, 45},
      {"alt Q by the key's place", Key(hid::kA + 16, U'a', kModLeftAlt), 0, 16},
      {"alt 1", Key(hid::k1, U'1', kModLeftAlt), 0, 120},
      {"keypad 8 without num lock", Key(hid::kKp8, 0, 0), 0, 72},
      {"keypad 8 with num lock: typed as text", Key(hid::kKp8, 0, kModNumLock), -1, 0},
      {"a letter: typed as text", Key(hid::kA + 7, U'h', kModLeftShift), -1, 0},
      {"a lone shift", Key(hid::kLeftShift, 0, kModLeftShift), -1, 0},
      {"caps lock", Key(hid::kCapsLock, 0, 0), -1, 0},
  };
  for (const Case& c : cases) {
    std::optional<Keystroke> key = KeystrokeOfKeyPress(c.key);
    // These keys must give nothing here. A letter or a keypad digit under Num Lock arrives as text
    // instead, and a keystroke from both ways would type it twice.
    if (c.code < 0) {
      EXPECT_FALSE(key) << c.name;
      continue;
    }
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->code, c.code) << c.name;
    // The scan code is compared only for extended keys, where the code is 0 and the scan alone
    // tells the keys apart. For Enter or Ctrl+A the 0 in the scan column is not checked.
    if (c.code == 0) {
      EXPECT_EQ(key->scan, c.scan) << c.name;
    }
  }
}

TEST(PcKeys, TextGivesCharacterCodes) {
  EXPECT_EQ(KeystrokeOfText('H', kModLeftShift)->code,
            72);  // the menu's "H" moves up like the arrow
  // Capital P is 80, the number the Down arrow gives as its second code, just as H matches Up.
  EXPECT_EQ(KeystrokeOfText('P', 0)->code, 80);
  EXPECT_EQ(KeystrokeOfText('7', kModNumLock)->code, '7');
  EXPECT_EQ(KeystrokeOfText(' ', 0)->code, ' ');
  // The right Alt key leaves the character alone, while the left one, tested below, turns the same
  // kind of input into a chord that gives no text. Codes up to one byte, such as 0xe9, are kept as
  // they are.
  EXPECT_EQ(KeystrokeOfText(0xe9, kModRightAlt)->code, 0xe9);  // AltGr types characters
  EXPECT_EQ(KeystrokeOfText(0x103, 0)->code, '?');             // beyond one byte: still a key
  EXPECT_FALSE(KeystrokeOfText('c', kModLeftCtrl));            // chords come from the key press
  EXPECT_FALSE(KeystrokeOfText('x', kModLeftAlt));
  // Character 127 is a control code and not text. The Delete key reaches the program through its
  // key press, as 0 and then 83.
  EXPECT_FALSE(KeystrokeOfText(127, 0));
}

}  // namespace
