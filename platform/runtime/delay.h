#pragma once
// Pauses and random numbers.

#include <cstdint>
#include <random>

// Waits about ms milliseconds; 0 returns at once.
void Delay(uint16_t ms);

// An animation is about to begin its next move (a lift, an exchange, a drop, a carry, a
// slide, the bars shown): a step through a frozen animation ends here.
void MarkMoveBegins();

// A uniformly distributed integer from 0 to n - 1 (0 when n is 0).
int Random(int n);
// Seeds the generator from the time of day.
void Randomize();
// Seeds the generator with a fixed value; for tests.
void SeedRandom(uint32_t seed);
// The generator's whole state, kept so that the same numbers can be drawn again.
std::mt19937 RandomGeneratorState();
void RestoreRandomGenerator(const std::mt19937& state);
