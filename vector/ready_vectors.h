#pragma once
// The vectors a lesson keeps coming back to, made at once instead of typed: sorted either
// way (a method's best and worst case), all equal, with repeated values (what a stable
// method keeps in order), or a new random draw. Each keeps the working vector's size, or
// takes ten values when it has none.

#include <string>

#include "vector/working_vector.h"

enum class ReadyVector { Ascending, Descending, Equal, Repeated, Random };
inline constexpr int kReadyVectors = 5;

// The kinds in the order the menu's keys 1 to 5 give them.
ReadyVector ReadyVectorAt(int index);

// `vector`'s elements 1 to its count made of this kind; the elements beyond are left
// alone. Sorted: distinct values spread over 1 to 99, the multiples of 99 / n. Equal: 50
// throughout. Repeated: n / 3 values (rounded up; two from three elements on) spread so,
// each two or three times, in shuffled order. Random: each value from 1 to 99. The shuffle
// and the draw take the program's random generator as it stands, never seeded again, so
// that each draw is a new one and a run of the program can be repeated.
void MakeReadyVector(WorkingVector& vector, ReadyVector kind);

// What the notice over the picture says of it: "vector crescător", "valori aleatoare"...
std::string ReadyVectorNotice(ReadyVector kind);
