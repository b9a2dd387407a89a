#pragma once
// The screens that work on the whole vector.

#include <cstdint>

#include "vector/element_buffer.h"

// Asks for the size, then the elements; writes the count and elements 1 to count.
void EnterVector(uint8_t& count, ElementBuffer& elements);
// The n bars with their labels, then "press any key" in red until a key is read.
void ShowVector(uint8_t n, const ElementBuffer& elements);
