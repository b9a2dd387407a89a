/*
 * Draws numbers from one shared generator, so restoring a saved copy repeats the draws made after
 * it.
 */
#include "platform/runtime/random.h"

#include "platform/console/console.h"

namespace {

std::mt19937 generator;

}

int Random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

void Randomize() {
  TimeOfDay now = ActiveConsole().Now();
  // Hundredths of a second since midnight: 1:00:00.05 gives 360005.
  SeedRandom(
      static_cast<uint32_t>(((now.hours * 60 + now.minutes) * 60 + now.seconds) * 100 + now.hundredths));
}

void SeedRandom(uint32_t seed) { generator.seed(seed); }

std::mt19937 RandomGeneratorState() { return generator; }
void RestoreRandomGenerator(const std::mt19937& state) { generator = state; }
