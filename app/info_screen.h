#pragma once
// The "Despre" screen: what the program does, who it is for, where to write. Returns after
// one key code, any key, Esc included; an extended key leaves its scan code for the menu.
void InfoScreen();
