#pragma once
// What Enter runs for each menu item (app/menu_table.cpp pairs them with their items), on the
// screen the menu has just cleared, with the menu's session.

#include "app/menu_item.h"
#include "app/menu_session.h"

// Items 1 and 2: the vector typed anew, the vector shown.
void EnterTheVector(const MenuItem& item, MenuSession& session);
void ShowTheVector(const MenuItem& item, MenuSession& session);
// Items 3 to 8: the item's demonstration inside the demonstration bracket.
void DemonstrateSorting(const MenuItem& item, MenuSession& session);
// Item 9: the value asked for, then the binary search inside the bracket.
void SearchForAValue(const MenuItem& item, MenuSession& session);
// "CautareSecv": the value asked for as item 9 asks it, then the sequential search.
void SearchSequentially(const MenuItem& item, MenuSession& session);
// Item 10: the information screen.
void ShowInformation(const MenuItem& item, MenuSession& session);
