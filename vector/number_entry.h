#pragma once
// Numbers typed on the graphics screen: digits echoed in white at fixed points, Backspace
// erasing the last one by drawing it again in black, Enter accepting once a digit is shown.
// Every other key is ignored, so the results are always within range. Each leaves the
// colour brown (6) current.

#include <cstdint>

#include "vector/element_buffer.h"

// The vector's size, 1 to 10; digits at (300, 12) and (308, 12).
void EnterSize(uint8_t& size);
// Elements 1 to n, 1 to 99 each, one line each at y = 80 + 18 (i - 1); the rest untouched.
void EnterElements(uint8_t n, ElementBuffer& elements);
// The value the binary search looks for, 1 to 99; digits at (445, 12) and (453, 12).
void EnterSearchValue(uint8_t& value);
