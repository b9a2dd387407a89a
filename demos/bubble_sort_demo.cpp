#include "demos/demos.h"

// An empty demonstration until this method's screen is built.
void BubbleSortDemo(uint8_t, ElementBuffer&) {}
