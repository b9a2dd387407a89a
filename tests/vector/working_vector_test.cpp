#include "vector/working_vector.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/random.h"
#include "tests/harness/harness.h"

namespace {

// The vector a run starts with is the first ten non-zero draws of Random(100) after seeding
// from the clock: a drawn 0 is drawn again, never turned into another value.
std::vector<uint8_t> FirstTenNonZeroDraws(int& zerosSkipped) {
  Randomize();
  std::vector<uint8_t> values;
  while (values.size() < 10) {
    const int drawn = Random(100);
    if (drawn == 0) {
      ++zerosSkipped;
    } else {
      values.push_back(static_cast<uint8_t>(drawn));
    }
  }
  return values;
}

TEST(RandomizeVector, TenValuesFromOneTo99WithZerosDrawnAgain) {
  Harness h(Harness::Screen::Closed);
  int zerosSkipped = 0;
  for (int hundredths = 0; hundredths < 100; ++hundredths) {
    for (int seconds : {0, 31}) {
      h.console.timeOfDay = TimeOfDay{9, 15, seconds, hundredths};
      const std::vector<uint8_t> expected = FirstTenNonZeroDraws(zerosSkipped);

      WorkingVector vector;
      ElementBuffer& elements = vector.elements;
      for (int i = 11; i <= kElementSlots; ++i) elements[i] = static_cast<uint8_t>(i);
      RandomizeVector(vector);

      SCOPED_TRACE(testing::Message() << "seconds " << seconds << ", hundredths " << hundredths);
      ASSERT_EQ(vector.count, 10);
      for (int i = 1; i <= 10; ++i) {
        EXPECT_GE(elements[i], 1);
        EXPECT_LE(elements[i], 99);
        EXPECT_EQ(elements[i], expected[static_cast<size_t>(i - 1)]) << "position " << i;
      }
      for (int i = 11; i <= kElementSlots; ++i) EXPECT_EQ(elements[i], i);
    }
  }
  // The sweep must have met drawn zeros, or it says nothing about them.
  EXPECT_GT(zerosSkipped, 0);
}

TEST(RandomizeVector, SeedsFromTheClock) {
  Harness h(Harness::Screen::Closed);
  WorkingVector first, second;
  h.console.timeOfDay = TimeOfDay{10, 0, 0, 1};
  RandomizeVector(first);
  h.console.timeOfDay = TimeOfDay{10, 0, 0, 2};
  RandomizeVector(second);
  EXPECT_NE(first.elements, second.elements);
  SeedRandom(12345);  // whatever was drawn before does not matter: the clock reseeds
  Random(100);
  WorkingVector again;
  RandomizeVector(again);
  EXPECT_EQ(again.elements, second.elements);
}

}  // namespace
