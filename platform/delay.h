#pragma once
// Pauses and random numbers.

#include <cstdint>

// Waits about ms milliseconds; 0 returns at once.
void Delay(uint16_t ms);

// A uniformly distributed integer from 0 to n - 1 (0 when n is 0).
int Random(int n);
// Seeds the generator from the time of day.
void Randomize();
// Seeds the generator with a fixed value; for tests.
void SeedRandom(uint32_t seed);
