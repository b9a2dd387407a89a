#pragma once
// The working vector: the one vector the program keeps for the whole run, and the value
// the binary search looks for, right behind it.

#include <cstdint>
#include <vector>

#include "vector/element_buffer.h"

inline constexpr uint8_t kMaxCount = 10;
inline constexpr uint8_t kMaxValue = 99;

struct WorkingVector {
  ElementBuffer elements;  // positions 1 to count hold the vector
  uint8_t count = 0;       // 1 to 10 once filled
};

extern WorkingVector SortVector;
extern uint8_t SearchValue;

// Ten random values from 1 to 99 into `elements`; sets SortVector's count to 10. Seeds the
// random generator from the clock first.
void RandomizeVector(ElementBuffer& elements);

// The vector a run starts with when it is given (a link's): its count and elements 1 to
// count, as the vector entry leaves them. Anything but 1 to 10 values of 1 to 99 changes
// nothing.
void SetWorkingVector(const std::vector<uint8_t>& values);
