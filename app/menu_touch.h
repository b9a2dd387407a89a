#pragma once
// A tap on the menu's picture as the keys the menu reads: the item under the tap, and the
// arrow presses that move the highlight there, the shorter way round.

#include <optional>

#include "app/menu_table.h"

// The item whose row holds the picture's point (x, y), 1 to `items` (the main menu's 10
// unless told): the field is cut into the items' rows, the first taking the field's margin
// above and the last all of the field below it; nothing outside the field.
std::optional<int> MenuItemAtPoint(int x, int y, int items = kMenuItems);

// Down presses (positive) or up presses (negative) from item `from` to item `to` of a menu
// of `items`; the highlight wraps at both ends, so never more than half the items.
int MenuStepsBetween(int from, int to, int items = kMenuItems);
