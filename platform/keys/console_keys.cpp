/*
 * Sorts a key press by its HID usage, its layout letter and the modifiers held, keeping no state.
 */
#include "platform/keys/console_keys.h"

#include "platform/keys/hid_usages.h"

bool IsBreakKey(const KeyPress& key) {
  if (!(key.mods & kModCtrl)) return false;
  // Ctrl+C by the letter the layout puts on the key, as the other Ctrl chords.
  return key.usage == hid::kPause || key.usage == hid::kScrollLock || key.layoutChar == 'c' ||
         key.layoutChar == 'C';
}

// Ctrl+Pause is left out because IsBreakKey takes it, so one press can't be both.
bool IsFreezeKey(const KeyPress& key) { return key.usage == hid::kPause && !(key.mods & kModCtrl); }

bool IsFullScreenKey(const KeyPress& key) {
  if (key.usage == hid::kF11) return !(key.mods & (kModShift | kModCtrl | kModAlt));
  return (key.mods & kModAlt) && (key.usage == hid::kReturn || key.usage == hid::kKpEnter);
}

bool IsModifierKey(const KeyPress& key) {
  // The range test relies on HID numbering the modifiers in a row, from left Ctrl to right GUI.
  return (key.usage >= hid::kLeftCtrl && key.usage <= hid::kRightGui) || key.usage == hid::kCapsLock ||
         key.usage == hid::kNumLock || key.usage == hid::kScrollLock || key.usage == hid::kApplication;
}
