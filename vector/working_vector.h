#pragma once
// The working vector: the one vector the program keeps for the whole run (the menu's
// session holds it).

#include <cstdint>
#include <vector>

#include "vector/element_buffer.h"

inline constexpr uint8_t kMaxCount = 10;
inline constexpr uint8_t kMaxValue = 99;

struct WorkingVector {
  ElementBuffer elements;  // positions 1 to count hold the vector
  uint8_t count = 0;       // 1 to 10 once filled
};

// Ten random values from 1 to 99 into elements 1 to 10 of `vector`, and its count 10; the
// elements beyond are left alone. Seeds the random generator from the clock first.
void RandomizeVector(WorkingVector& vector);

// The vector a run starts with when it is given (a link's): `vector`'s count and elements 1
// to count, as the vector entry leaves them. Anything but 1 to 10 values of 1 to 99 changes
// nothing.
void SetWorkingVector(WorkingVector& vector, const std::vector<uint8_t>& values);
