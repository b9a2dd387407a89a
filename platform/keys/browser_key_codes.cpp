/*
 * Turns a browser's key name into a HID usage, trying the patterned names first and a table last.
 * Letters, digits and function keys are computed as offsets from a base usage, with NumberAfter
 * reading the number that ends the name. Other names need an exact match in kNamedKeys, and a name
 * that matches nothing gives 0.
 */
#include "platform/keys/browser_key_codes.h"

#include "platform/keys/hid_usages.h"

namespace {

// One row of the table: the exact, case-sensitive name and the usage it stands for.
struct NamedKey {
  std::string_view code;
  uint16_t usage;
};

// clang-format off
// The names of the UI Events KeyboardEvent code values, beside the letters, digits and
// function keys, which follow a pattern.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", hid::kReturn},           {"Escape", hid::kEscape},          {"Backspace", hid::kBackspace},
    {"Tab", hid::kTab},                {"Space", hid::kSpace},            {"Minus", hid::kMinus},
    {"Equal", hid::kEquals},           {"BracketLeft", hid::kLeftBracket}, {"BracketRight", hid::kRightBracket},
    {"Backslash", hid::kBackslash},    {"Semicolon", hid::kSemicolon},    {"Quote", hid::kApostrophe},
    {"Backquote", hid::kGrave},        {"Comma", hid::kComma},            {"Period", hid::kPeriod},
    {"Slash", hid::kSlash},            {"CapsLock", hid::kCapsLock},      {"PrintScreen", hid::kPrintScreen},
    {"ScrollLock", hid::kScrollLock},  {"Pause", hid::kPause},            {"Insert", hid::kInsert},
    {"Home", hid::kHome},              {"PageUp", hid::kPageUp},          {"Delete", hid::kDelete},
    {"End", hid::kEnd},                {"PageDown", hid::kPageDown},      {"ArrowRight", hid::kRight},
    {"ArrowLeft", hid::kLeft},         {"ArrowDown", hid::kDown},         {"ArrowUp", hid::kUp},
    {"NumLock", hid::kNumLock},        {"NumpadDivide", hid::kKpDivide},  {"NumpadMultiply", hid::kKpMultiply},
    {"NumpadSubtract", hid::kKpMinus}, {"NumpadAdd", hid::kKpPlus},       {"NumpadEnter", hid::kKpEnter},
    {"Numpad1", hid::kKp1},            {"Numpad2", hid::kKp2},            {"Numpad3", hid::kKp3},
    {"Numpad4", hid::kKp4},            {"Numpad5", hid::kKp5},            {"Numpad6", hid::kKp6},
    {"Numpad7", hid::kKp7},            {"Numpad8", hid::kKp8},            {"Numpad9", hid::kKp9},
    {"Numpad0", hid::kKp0},            {"NumpadDecimal", hid::kKpPeriod}, {"NumpadEqual", hid::kKpEquals},
    {"IntlBackslash", hid::kNonUsBackslash}, {"ContextMenu", hid::kApplication},
    {"ControlLeft", hid::kLeftCtrl},   {"ShiftLeft", hid::kLeftShift},    {"AltLeft", hid::kLeftAlt},
    {"MetaLeft", hid::kLeftGui},       {"ControlRight", hid::kRightCtrl}, {"ShiftRight", hid::kRightShift},
    {"AltRight", hid::kRightAlt},      {"MetaRight", hid::kRightGui},
};
// clang-format on

// The number that follows `prefix` in `code`, from 0 to `last`; -1 when there is none.
int NumberAfter(std::string_view code, std::string_view prefix, int last) {
  // One or two characters must follow the prefix, which also keeps n at 99 or less, so it can't
  // overflow.
  if (code.size() <= prefix.size() || code.size() > prefix.size() + 2 || !code.starts_with(prefix)) return -1;
  int n = 0;
  for (char c : code.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  // A lone 0 still passes, since "Digit0" is a real name.
  if (code.size() == prefix.size() + 2 && code[prefix.size()] == '0') return -1;  // "F01" is no name
  return n <= last ? n : -1;
}

}  // namespace

uint16_t UsageOfBrowserKeyCode(std::string_view code) {
  // The length is tested first, so reading code[3] stays inside the name; "KeyC" gives kA + 2.
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<uint16_t>(hid::kA + (code[3] - 'A'));
  // HID places 0 after 9, so 0 has a case of its own; "Digit3" gives k1 + 2.
  if (int digit = NumberAfter(code, "Digit", 9); digit >= 0 && code.size() == 6)
    return static_cast<uint16_t>(digit == 0 ? hid::k0 : hid::k1 + digit - 1);
  // Starting at 1 turns away "F0" as well as the -1 of no match; "F12" gives kF11 + 1.
  if (int f = NumberAfter(code, "F", 12); f >= 1)
    return static_cast<uint16_t>(f <= 10 ? hid::kF1 + f - 1 : hid::kF11 + f - 11);
  // The keypad digits are found here, since their names begin with none of the prefixes above.
  for (const NamedKey& key : kNamedKeys)
    if (key.code == code) return key.usage;
  return 0;
}
