#include "demos/demos.h"

// An empty demonstration until this method's screen is built.
void BinarySearchDemo(uint8_t, ElementBuffer&, uint8_t) {}
