#pragma once
// The main menu, the program's only top-level loop, and the session it owns.

#include <cstdint>

#include "app/menu_session.h"

class MainMenu {
 public:
  // From here to its end this menu's session is RunningMenuSession().
  MainMenu();
  ~MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  // Runs menu levels until Esc. After every item it starts over as a fresh level, repainted
  // in full with item 1 highlighted. Given a `startItem` (1 to 10), it runs that item first,
  // as Enter would, and its first level has that item highlighted. The Right arrow opens
  // "Alte metode", whose levels come back after an item on that item, and whose Esc or Left
  // arrow comes back here on the item highlighted before. With `onOtherMethods`, `startItem`
  // is one of "Alte metode" and runs as from there, reached by the Right arrow. With
  // `asExercise`, it runs as E runs it.
  void Run(int16_t startItem = 0, bool onOtherMethods = false, bool asExercise = false);

  // Filled by the program before the menu runs (the vector it starts with), then the menu's.
  MenuSession session;

 private:
  const MenuSession* outer_;
};
