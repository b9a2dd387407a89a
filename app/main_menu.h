#pragma once
// The main menu, the program's only top-level loop. Returns after Esc.
void MainMenu();
