#include "vector/vector_screens.h"

// Empty screens until the vector screens are built.
void EnterVector(uint8_t&, ElementBuffer&) {}
void ShowVector(uint8_t, const ElementBuffer&) {}
