#include "vector/number_entry.h"

#include <string>
#include <string_view>

#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"

namespace {

// Whether an entry may be left now, and whether that was asked: the page asks from outside
// the program's own calls, between two of its key reads.
bool leavable = false;
bool leaveAsked = false;

// A key for the entry, or its end where leaving was asked.
uint8_t EntryKey() {
  const uint8_t key = ReadKey();
  if (leavable && leaveAsked) {
    leaveAsked = false;
    throw NumberEntryLeft{};
  }
  return key;
}

struct EchoPoint {
  int x;
  int y;
};

bool IsDigitFrom(uint8_t key, char lowest) { return key >= lowest && key <= '9'; }
uint8_t DigitValue(char digit) { return static_cast<uint8_t>(digit - '0'); }

void DrawDigit(char digit, EchoPoint at) { OutTextXY(at.x, at.y, std::string_view(&digit, 1)); }

// Nothing is cleared by area on these screens: a digit goes away by being drawn again in
// black over itself.
void EraseDigit(char digit, EchoPoint at) {
  SetColor(kBlack);
  DrawDigit(digit, at);
  SetColor(kWhite);
}

// A number from 1 to 99 typed as one or two digits. The second-digit test comes first, so
// a digit typed on an empty entry becomes the first digit only; a leading "0" is refused
// because no first-digit test accepts it.
uint8_t EnterTwoDigits(EchoPoint first, EchoPoint second) {
  SetColor(kWhite);
  int shown = 0;
  char firstDigit = ' ';
  char secondDigit = ' ';
  for (;;) {
    const uint8_t key = EntryKey();
    if (IsDigitFrom(key, '0') && shown == 1) {
      secondDigit = static_cast<char>(key);
      DrawDigit(secondDigit, second);
      shown = 2;
    } else if (IsDigitFrom(key, '1') && shown == 0) {
      firstDigit = static_cast<char>(key);
      DrawDigit(firstDigit, first);
      shown = 1;
    } else if (key == kKeyBackspace && shown == 1) {
      shown = 0;
      EraseDigit(firstDigit, first);
    } else if (key == kKeyBackspace && shown == 2) {
      shown = 1;
      EraseDigit(secondDigit, second);
      secondDigit = ' ';
    } else if (key == kKeyEnter && shown > 0) {
      break;
    }
  }
  SetColor(kBrown);
  if (secondDigit == ' ') return DigitValue(firstDigit);
  return static_cast<uint8_t>(10 * DigitValue(firstDigit) + DigitValue(secondDigit));
}

}  // namespace

LeavableEntry::LeavableEntry() : before_(leavable) {
  leavable = true;
  leaveAsked = false;
}

LeavableEntry::~LeavableEntry() {
  leavable = before_;
  leaveAsked = false;
}

bool NumberEntryLeavable() { return leavable; }

void AskToLeaveNumberEntry() {
  if (leavable) leaveAsked = true;
}

// The size has rules of its own: one digit from 1 to 9, or "1" followed by "0". The size
// always holds the number shown, so Enter can take it as it stands.
void EnterSize(uint8_t& size) {
  constexpr EchoPoint kFirst{300, 12};
  constexpr EchoPoint kSecond{308, 12};
  SetColor(kWhite);
  int shown = 0;
  char firstDigit = ' ';
  for (;;) {
    const uint8_t key = EntryKey();
    if (IsDigitFrom(key, '1') && shown == 0) {
      firstDigit = static_cast<char>(key);
      DrawDigit(firstDigit, kFirst);
      shown = 1;
      size = DigitValue(firstDigit);
    } else if (shown == 1 && firstDigit == '1' && key == '0') {
      DrawDigit('0', kSecond);
      shown = 2;
      size = 10;
    } else if (key == kKeyBackspace && shown == 1) {
      shown = 0;
      EraseDigit(firstDigit, kFirst);
    } else if (key == kKeyBackspace && shown == 2) {
      shown = 1;
      EraseDigit('0', kSecond);
      size = DigitValue(firstDigit);
    } else if (key == kKeyEnter && shown > 0) {
      break;
    }
  }
  SetColor(kBrown);
}

// Each line's label is written in the colour in force, which is brown: the size entry
// before the first line and each element's entry end by setting it.
void EnterElements(uint8_t n, ElementBuffer& elements) {
  for (int i = 1; i <= n; ++i) {
    const int y = 80 + 18 * (i - 1);
    OutTextXY(20, y, "x[" + std::to_string(i) + "]=");
    elements[i] = EnterTwoDigits(EchoPoint{76, y}, EchoPoint{84, y});
  }
}

void EnterSearchValue(uint8_t& value) { value = EnterTwoDigits(EchoPoint{445, 12}, EchoPoint{453, 12}); }
