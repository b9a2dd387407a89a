#pragma once
// What Enter runs for each menu item (app/menu_table.cpp pairs them with their items), on the
// screen the menu has just cleared.

#include "app/menu_table.h"
#include "vector/element_buffer.h"

// Items 1 and 2: the vector typed anew, the vector shown.
void EnterTheVector(const MenuItem& item, ElementBuffer& levelBuffer);
void ShowTheVector(const MenuItem& item, ElementBuffer& levelBuffer);
// Items 3 to 8: the item's demonstration inside the demonstration bracket.
void DemonstrateSorting(const MenuItem& item, ElementBuffer& levelBuffer);
// Item 9: the value asked for, then the binary search inside the bracket.
void SearchForAValue(const MenuItem& item, ElementBuffer& levelBuffer);
// Item 10: the information screen.
void ShowInformation(const MenuItem& item, ElementBuffer& levelBuffer);

// Runs item `item` (1 to 10) with its action.
void RunMenuAction(int item, ElementBuffer& levelBuffer);
