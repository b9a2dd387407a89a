#pragma once
// What Enter runs for each menu item, on the screen the menu has just cleared.

#include "app/demonstration_bracket.h"
#include "chart/element_buffer.h"

// The demonstration that items 3 to 8 run, by item; nullptr for the other items.
Demonstration SortingDemonstrationOf(int item);

// Runs item `item` (1 to 10); a demonstration works on `levelBuffer`, the menu level's own
// copy of the vector.
void RunMenuAction(int item, ElementBuffer& levelBuffer);
