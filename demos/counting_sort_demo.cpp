#include "demos/demos.h"

// An empty demonstration until this method's screen is built.
void CountingSortDemo(uint8_t, ElementBuffer&) {}
