#pragma once
// The demonstrations, one a method. Each receives the element count (1 to 10) and its own
// copy of the element bytes, which it may sort and whose position 11 it may use; it draws
// on the cleared screen the menu leaves and returns after its closing prompt.

#include <cstdint>

#include "vector/element_buffer.h"

void InterchangeSortDemo(uint8_t n, ElementBuffer& elements);
void BubbleSortDemo(uint8_t n, ElementBuffer& elements);
void CountingSortDemo(uint8_t n, ElementBuffer& elements);
void DirectInsertionDemo(uint8_t n, ElementBuffer& elements);
void DirectSelectionDemo(uint8_t n, ElementBuffer& elements);
void BinaryInsertionDemo(uint8_t n, ElementBuffer& elements);
// Merge sort, the auxiliary vector drawn above the vector.
void MergeSortDemo(uint8_t n, ElementBuffer& elements);
// The first ⌈n/2⌉ values and the rest, each sorted first, merged into a third vector.
void MergeTwoDemo(uint8_t n, ElementBuffer& elements);
void BinarySearchDemo(uint8_t n, ElementBuffer& elements, uint8_t x);
void QuickSortDemo(uint8_t n, ElementBuffer& elements);
void SequentialSearchDemo(uint8_t n, ElementBuffer& elements, uint8_t x);
