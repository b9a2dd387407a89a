#include "app/main_menu.h"

#include "platform/graphics.h"
#include "platform/keyboard.h"

// Stands in for the menu until it is built: a title and a wait for Esc.
void MainMenu() {
  SetColor(14);
  OutTextXY(240, 236, "Algoritmi de sortare");
  while (ReadKey() != kKeyEsc) {
  }
}
