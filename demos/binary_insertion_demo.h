#pragma once
// The two steps of the binary insertion demonstration, shown on the bar chart.

#include <cstdint>

#include "vector/element_buffer.h"

// The place of x among the sorted elements 1 to m, found by binary search; x's bar stands
// at m + 1. Every probe lifts and drops the middle bar with it. Without an equal probe the
// result is the first position whose element is greater than x (m + 1 when none is); on an
// equal probe it is that probe's position. Changes nothing.
uint8_t FindInsertPosition(uint8_t m, const ElementBuffer& elements, uint8_t x);

// Moves the element at k to pos (1 <= pos <= k) through the aside slot, shifting the
// elements pos to k - 1 one place right, on the screen and in the buffer.
void ShiftAndInsert(ElementBuffer& elements, uint8_t k, uint8_t pos);
