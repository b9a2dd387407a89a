#pragma once
// The USB HID keyboard usages (HID Usage Tables, keyboard page) of the keys the program
// gives a meaning to.

#include <cstdint>

namespace hid {
// clang-format off
inline constexpr uint16_t kA = 4, kZ = 29;                // the letters, in alphabetical order
inline constexpr uint16_t k1 = 30, k9 = 38, k0 = 39;      // the digits row, 1 to 9, then 0
inline constexpr uint16_t kReturn = 40, kEscape = 41, kBackspace = 42, kTab = 43, kSpace = 44;
inline constexpr uint16_t kMinus = 45, kEquals = 46, kLeftBracket = 47, kRightBracket = 48;
inline constexpr uint16_t kBackslash = 49, kNonUsHash = 50, kSemicolon = 51, kApostrophe = 52;
inline constexpr uint16_t kGrave = 53, kComma = 54, kPeriod = 55, kSlash = 56, kCapsLock = 57;
inline constexpr uint16_t kF1 = 58, kF10 = 67, kF11 = 68, kF12 = 69;
inline constexpr uint16_t kPrintScreen = 70, kScrollLock = 71, kPause = 72;
inline constexpr uint16_t kInsert = 73, kHome = 74, kPageUp = 75, kDelete = 76, kEnd = 77, kPageDown = 78;
inline constexpr uint16_t kRight = 79, kLeft = 80, kDown = 81, kUp = 82;
inline constexpr uint16_t kNumLock = 83, kKpDivide = 84, kKpMultiply = 85, kKpMinus = 86, kKpPlus = 87;
inline constexpr uint16_t kKpEnter = 88, kKp1 = 89, kKp2 = 90, kKp3 = 91, kKp4 = 92, kKp5 = 93;
inline constexpr uint16_t kKp6 = 94, kKp7 = 95, kKp8 = 96, kKp9 = 97, kKp0 = 98, kKpPeriod = 99;
inline constexpr uint16_t kNonUsBackslash = 100, kApplication = 101, kKpEquals = 103;
inline constexpr uint16_t kLeftCtrl = 224, kLeftShift = 225, kLeftAlt = 226, kLeftGui = 227;
inline constexpr uint16_t kRightCtrl = 228, kRightShift = 229, kRightAlt = 230, kRightGui = 231;
// clang-format on
}  // namespace hid
