#include "platform/keys/control_keys.h"

#include "platform/keys/hid_usages.h"

Control ControlOfKey(const KeyPress& key) {
  // Ctrl with = or + and with -, as desktop programs zoom, size the panel's text; with Shift
  // too, which some layouts need for + (Ctrl+Shift+= is Ctrl and + on a US keyboard).
  if ((key.mods & kModCtrl) && !(key.mods & kModAlt)) {
    if (key.usage == hid::kKpPlus || key.layoutChar == '+' || key.layoutChar == '=')
      return Control::PanelLarger;
    if (key.usage == hid::kKpMinus || key.layoutChar == '-') return Control::PanelSmaller;
  }
  // Ctrl and the left Alt make chords of their own (Alt+-, Ctrl+M) that keep their codes;
  // the right Alt is often AltGr, which some layouts need for + or -.
  if (key.mods & (kModCtrl | kModLeftAlt)) return Control::None;
  if (key.usage == hid::kPause || key.usage == hid::kSpace) return Control::FreezeOrStep;
  if (key.usage == hid::kEscape) return Control::Leave;
  if (key.usage == hid::kKpPlus || key.layoutChar == '+' || key.layoutChar == '=') return Control::Faster;
  if (key.usage == hid::kKpMinus || key.layoutChar == '-') return Control::Slower;
  if (key.layoutChar == 'm' || key.layoutChar == 'M') return Control::Mute;
  if (key.layoutChar == 'c' || key.layoutChar == 'C') return Control::LessonPanel;
  if (key.layoutChar == 'l' || key.layoutChar == 'L') return Control::Listing;
  if (key.usage == hid::kLeft || key.usage == hid::kBackspace || key.usage == hid::kPageUp)
    return Control::Back;
  if (key.usage == hid::kRight || key.usage == hid::kPageDown) return Control::On;
  if (key.usage == hid::kHome) return Control::First;
  if (key.usage == hid::kEnd) return Control::Last;
  if (key.usage == hid::kF1 && !(key.mods & kModShift)) return Control::Help;
  if (key.usage == hid::kF1 + 8 && !(key.mods & kModShift)) return Control::WriteGif;
  if (key.usage == hid::kPrintScreen || (key.usage == hid::kF10 && !(key.mods & kModShift)))
    return Control::SavePicture;
  return Control::None;
}

bool IsBreakKey(const KeyPress& key) {
  if (!(key.mods & kModCtrl)) return false;
  // Ctrl+C by the letter the layout puts on the key, as the other Ctrl chords.
  return key.usage == hid::kPause || key.usage == hid::kScrollLock || key.layoutChar == 'c' ||
         key.layoutChar == 'C';
}

bool IsFreezeKey(const KeyPress& key) { return key.usage == hid::kPause && !(key.mods & kModCtrl); }

bool IsFullScreenKey(const KeyPress& key) {
  if (key.usage == hid::kF11) return !(key.mods & (kModShift | kModCtrl | kModAlt));
  return (key.mods & kModAlt) && (key.usage == hid::kReturn || key.usage == hid::kKpEnter);
}

bool IsModifierKey(const KeyPress& key) {
  return (key.usage >= hid::kLeftCtrl && key.usage <= hid::kRightGui) || key.usage == hid::kCapsLock ||
         key.usage == hid::kNumLock || key.usage == hid::kScrollLock || key.usage == hid::kApplication;
}
