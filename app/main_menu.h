#pragma once
// The main menu, the program's only top-level loop, and the session it owns.

#include "app/menu_session.h"

class MainMenu {
 public:
  // From here to its end this menu's session is RunningMenuSession().
  MainMenu();
  ~MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  // Runs menu levels until Esc. After every item it starts over as a fresh level, repainted
  // in full with item 1 highlighted.
  void Run();

  // Filled by the program before the menu runs (the vector it starts with), then the menu's.
  MenuSession session;

 private:
  const MenuSession* outer_;
};
