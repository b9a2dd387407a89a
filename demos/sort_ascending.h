#pragma once
// The quiet sort that a demonstration runs on its own copy before it draws anything.

#include <cstdint>

#include "vector/element_buffer.h"

// Sorts positions 1 to n ascending by direct selection; draws nothing. The strict
// comparison keeps the first of equal smallest values where it is found.
void SortAscending(ElementBuffer& elements, uint8_t n);
