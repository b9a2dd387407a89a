#pragma once
// Numbers typed on the graphics screen: digits echoed in white at fixed points, Backspace
// erasing the last one by drawing it again in black, Enter accepting once a digit is shown.
// Every other key is ignored, so the results are always within range. Each leaves the
// colour brown (6) current.
//
// The keyboard has no way out of an entry. The page has one, a button: while a
// LeavableEntry lives, AskToLeaveNumberEntry makes the entry's next key end it by throwing
// NumberEntryLeft, whatever that key is, with nothing the entry writes to changed.

#include <cstdint>

#include "vector/element_buffer.h"

// Thrown from an entry's key read once leaving was asked.
struct NumberEntryLeft {};

// While one lives, the entries may be left; a request made before it began, or left over
// from another entry, counts for nothing.
class LeavableEntry {
 public:
  LeavableEntry();
  ~LeavableEntry();
  LeavableEntry(const LeavableEntry&) = delete;
  LeavableEntry& operator=(const LeavableEntry&) = delete;

 private:
  bool before_;
};

// Whether a LeavableEntry lives, so that a way out can be offered.
bool NumberEntryLeavable();
// The entry that waits now ends at its next key; nothing happens where none may be left.
void AskToLeaveNumberEntry();

// The vector's size, 1 to 10; digits at (300, 12) and (308, 12).
void EnterSize(uint8_t& size);
// Elements 1 to n, 1 to 99 each, one line each at y = 80 + 18 (i - 1); the rest untouched.
void EnterElements(uint8_t n, ElementBuffer& elements);
// The value the binary search looks for, 1 to 99; digits at (445, 12) and (453, 12).
void EnterSearchValue(uint8_t& value);
