/*
 * Starting values of the shared menu state, with item 1 highlighted.
 */
#include "app/menu_state.h"

int16_t CurrentItem = 1;
bool MenuReadsKeys = false;
uint8_t LastMenuKey = 0;
std::string StatusText;
ScreenPoint HighlightPosition{285, 138};
