#pragma once
// A key press as every backend describes it: which key was pressed, by its place on the
// keyboard, what the keyboard layout puts on that key, and the modifiers held. The place
// is a USB HID keyboard usage, the numbering both SDL's scancodes and a browser's
// KeyboardEvent.code names stand for, so one table of PC codes serves every backend.

#include <cstdint>

using KeyMods = uint8_t;
inline constexpr KeyMods kModLeftShift = 1 << 0;
inline constexpr KeyMods kModRightShift = 1 << 1;
inline constexpr KeyMods kModLeftCtrl = 1 << 2;
inline constexpr KeyMods kModRightCtrl = 1 << 3;
inline constexpr KeyMods kModLeftAlt = 1 << 4;
inline constexpr KeyMods kModRightAlt = 1 << 5;  // often AltGr, which types characters
inline constexpr KeyMods kModNumLock = 1 << 6;

inline constexpr KeyMods kModShift = kModLeftShift | kModRightShift;
inline constexpr KeyMods kModCtrl = kModLeftCtrl | kModRightCtrl;
inline constexpr KeyMods kModAlt = kModLeftAlt | kModRightAlt;

struct KeyPress {
  uint16_t usage = 0;       // USB HID keyboard usage; 0 when the key has none
  char32_t layoutChar = 0;  // the character the layout puts on the key, unshifted; 0 for none
  KeyMods mods = 0;
  bool repeat = false;  // the keyboard's auto-repeat of a key held down
};
