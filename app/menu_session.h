#pragma once
// What the menu keeps for the whole run and hands to every item it runs: the working vector,
// the value the search looks for, the copy a demonstration sorts, and what one menu level
// leaves to the next. One session serves every level, so a key read by one level is seen by
// the next, and the vector typed at one level is the one the next level's items work on.

#include <cstdint>
#include <string>

#include "vector/element_buffer.h"
#include "vector/working_vector.h"

struct MenuPage;

struct MenuSession {
  // Always a whole vector: "Introducere" types into a copy, and hands it over at the end.
  WorkingVector vector;
  // The value the binary search looks for, as it was last typed.
  uint8_t searchValue = 0;
  // What a demonstration sorts: a copy, so that no demonstration sorts the vector the user typed.
  ElementBuffer demonstrationCopy;
  // The menu on the screen, the main one or "Alte metode"; nullptr before the first is painted.
  const MenuPage* page = nullptr;
  // The highlighted item of that menu, 1 to its item count.
  int16_t currentItem = 1;
  // The last key code the menu read, at any level; Esc (27) ends every level.
  uint8_t lastKey = 0;
  // The description of currentItem as the status line last showed it.
  std::string statusText;
  // True while the menu waits for its next key, so that a tap on the picture can find the
  // highlighted item and the keys that reach another.
  bool readsKeys = false;
};

// The session of the menu that runs now, for what the page asks while the program waits (the
// item under a tap, the vector for a link); nullptr while no menu runs.
const MenuSession* RunningMenuSession();
