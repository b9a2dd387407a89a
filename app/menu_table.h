#pragma once
// The menu's items, once: for each row its label, the description its status line shows and
// what Enter runs. The menu paints straight from this table; Enter runs the item's action.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/menu_item.h"

inline constexpr int kMenuItems = 10;
inline constexpr size_t kMenuTextLength = 50;  // a menu text holds at most this many characters

// Items are numbered 1 to 10 from the top, as on the screen.
const MenuItem& MenuItemAt(int item);
// The main menu as a page of items, titled "Algoritmi de sortare".
const MenuPage& MainMenuPage();

// Cuts a text to the length a menu text can hold.
std::string MenuText(std::string_view text);
