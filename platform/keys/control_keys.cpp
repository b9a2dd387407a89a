#include "platform/keys/control_keys.h"

#include "platform/keys/hid_usages.h"

Control ControlOfKey(const KeyPress& key) {
  // Ctrl and the left Alt make chords of their own (Ctrl+-, Alt+M) that keep their codes;
  // the right Alt is often AltGr, which some layouts need for + or -.
  if (key.mods & (kModCtrl | kModLeftAlt)) return Control::None;
  if (key.usage == hid::kPause || key.usage == hid::kSpace) return Control::FreezeOrStep;
  if (key.usage == hid::kEscape) return Control::Leave;
  if (key.usage == hid::kKpPlus || key.layoutChar == '+' || key.layoutChar == '=') return Control::Faster;
  if (key.usage == hid::kKpMinus || key.layoutChar == '-') return Control::Slower;
  if (key.layoutChar == 'm' || key.layoutChar == 'M') return Control::Mute;
  if (key.layoutChar == 'c' || key.layoutChar == 'C') return Control::LessonPanel;
  if (key.usage == hid::kLeft || key.usage == hid::kBackspace || key.usage == hid::kPageUp)
    return Control::Back;
  if (key.usage == hid::kRight || key.usage == hid::kPageDown) return Control::On;
  if (key.usage == hid::kHome) return Control::First;
  if (key.usage == hid::kEnd) return Control::Last;
  if (key.usage == hid::kF1 && !(key.mods & kModShift)) return Control::Help;
  return Control::None;
}
