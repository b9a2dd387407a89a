/*
 * Looks up the usage of a browser key event, packs it with the event's other fields, then drops
 * two Ctrl chords.
 */
#include "platform/keys/page_key.h"

#include "platform/keys/browser_key_codes.h"
#include "platform/keys/hid_usages.h"

std::optional<KeyPress> PageKeyPress(std::string_view code, char32_t layoutChar, KeyMods mods, bool repeat) {
  KeyPress key;
  key.usage = UsageOfBrowserKeyCode(code);
  key.layoutChar = layoutChar;
  key.mods = mods;
  key.repeat = repeat;
  if (mods & kModCtrl) {
    // C is matched by the layout's letter, ScrollLock by the key's place.
    if (layoutChar == 'c' || layoutChar == 'C' || key.usage == hid::kScrollLock) return std::nullopt;
  }
  return key;
}
