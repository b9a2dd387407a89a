#pragma once
// What the menu remembers between keys. One copy serves every menu level, so a key read by
// one level is seen by the next.

#include <cstdint>
#include <string>

struct ScreenPoint {
  int16_t x = 0;
  int16_t y = 0;
};

// The highlighted item, 1 to ItemCount.
extern int16_t CurrentItem;
// True while the menu waits for its next key, so that a tap on the picture can find the
// highlighted item and the keys that reach another.
extern bool MenuReadsKeys;
// The last key code the menu read, at any level; Esc (27) ends every level.
extern uint8_t LastMenuKey;
// The description of CurrentItem as the status line last showed it.
extern std::string StatusText;
// The top left point of the highlighted item's label: x is always 285, y moves by rows of 13.
extern ScreenPoint HighlightPosition;
