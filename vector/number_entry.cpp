#include "vector/number_entry.h"

// Fixed answers until the number entry is built.
void EnterSize(uint8_t& size) { size = 10; }
void EnterElements(uint8_t, ElementBuffer&) {}
void EnterSearchValue(uint8_t& value) { value = 1; }
