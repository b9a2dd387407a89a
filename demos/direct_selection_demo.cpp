#include "demos/demos.h"

// An empty demonstration until this method's screen is built.
void DirectSelectionDemo(uint8_t, ElementBuffer&) {}
