#include "demos/demos.h"

// An empty demonstration until this method's screen is built.
void BinaryInsertionDemo(uint8_t, ElementBuffer&) {}
