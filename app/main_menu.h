#pragma once
// The main menu, the program's only top-level loop. After every item it starts over as a
// fresh level, repainted in full with item 1 highlighted; it returns after Esc.
void MainMenu();
