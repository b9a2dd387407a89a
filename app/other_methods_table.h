#pragma once
// The second menu, "Alte metode", reached from the main menu by the Right arrow: the methods
// beyond the main menu's, one row each. A method is added here, with its label, its status
// line, its action, its demonstration and its lesson, and nowhere else.

#include "app/menu_item.h"

inline constexpr int kOtherMethodItems = 4;

const MenuPage& OtherMethodsPage();
