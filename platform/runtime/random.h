#pragma once
// Random numbers, from one generator whose state a demonstration run again starts from.
#include <cstdint>
#include <random>

// A uniformly distributed integer from 0 to n - 1 (0 when n is 0).
int Random(int n);
// Seeds the generator from the time of day.
void Randomize();
// Seeds the generator with a fixed value; for tests.
void SeedRandom(uint32_t seed);
// The generator's whole state, kept so that the same numbers can be drawn again.
std::mt19937 RandomGeneratorState();
void RestoreRandomGenerator(const std::mt19937& state);
