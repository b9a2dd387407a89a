// The ready vectors: each kind's values for the sizes a lesson meets, the working vector's
// size kept (ten when it has none), the elements beyond it untouched, and the draws taken
// from the program's random generator.

#include "vector/ready_vectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/random.h"

namespace {

using Values = std::vector<uint8_t>;

WorkingVector OfSize(uint8_t count) {
  WorkingVector vector;
  vector.count = count;
  for (int p = 1; p <= kElementSlots; ++p) vector.elements[p] = static_cast<uint8_t>(200 + p);  // no value's
  return vector;
}

Values ValuesOf(const WorkingVector& vector) {
  Values values;
  for (int p = 1; p <= vector.count; ++p) values.push_back(vector.elements[p]);
  return values;
}

Values Made(ReadyVector kind, uint8_t count) {
  WorkingVector vector = OfSize(count);
  MakeReadyVector(vector, kind);
  for (int p = vector.count + 1; p <= kElementSlots; ++p)
    EXPECT_EQ(vector.elements[p], 200 + p) << "element " << p << " beyond the count";
  return ValuesOf(vector);
}

std::map<uint8_t, int> Counts(const Values& values) {
  std::map<uint8_t, int> counts;
  for (uint8_t v : values) ++counts[v];
  return counts;
}

TEST(ReadyVectors, TheKindsComeInTheMenusKeyOrderEachWithItsNotice) {
  const std::pair<ReadyVector, std::string> expected[] = {
      {ReadyVector::Ascending, "vector crescător"}, {ReadyVector::Descending, "vector descrescător"},
      {ReadyVector::Equal, "valori egale"},         {ReadyVector::Repeated, "valori repetate"},
      {ReadyVector::Random, "valori aleatoare"},
  };
  for (int i = 0; i < kReadyVectors; ++i) {
    EXPECT_EQ(ReadyVectorAt(i), expected[i].first) << i;
    EXPECT_EQ(ReadyVectorNotice(ReadyVectorAt(i)), expected[i].second) << i;
  }
}

TEST(ReadyVectors, SortedAndEqualVectorsHoldTheirValuesAtEverySize) {
  struct Case {
    ReadyVector kind;
    uint8_t count;
    Values values;
  } cases[] = {
      {ReadyVector::Ascending, 1, {99}},
      {ReadyVector::Ascending, 2, {49, 98}},
      {ReadyVector::Ascending, 10, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
      {ReadyVector::Descending, 1, {99}},
      {ReadyVector::Descending, 2, {98, 49}},
      {ReadyVector::Descending, 10, {90, 81, 72, 63, 54, 45, 36, 27, 18, 9}},
      {ReadyVector::Equal, 1, {50}},
      {ReadyVector::Equal, 2, {50, 50}},
      {ReadyVector::Equal, 10, Values(10, 50)},
      // None typed: ten values.
      {ReadyVector::Ascending, 0, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
      {ReadyVector::Equal, 0, Values(10, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ReadyVectorNotice(c.kind) + ", size " + std::to_string(c.count));
    EXPECT_EQ(Made(c.kind, c.count), c.values);
  }
}

TEST(ReadyVectors, RepeatedValuesComeTwoOrThreeTimesEachInAShuffledOrder) {
  struct Case {
    uint8_t count;
    std::map<uint8_t, int> counts;
  } cases[] = {
      {1, {{99, 1}}},
      {2, {{99, 2}}},
      {3, {{49, 2}, {98, 1}}},
      {7, {{33, 3}, {66, 2}, {99, 2}}},
      {10, {{24, 3}, {48, 3}, {72, 2}, {96, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SeedRandom(7);
    EXPECT_EQ(Counts(Made(ReadyVector::Repeated, c.count)), c.counts);
  }
  // Ten values in the order of their groups would be 24 48 72 96 24 ...: the shuffle moves
  // them, a new order each time, the same again from the same seed.
  SeedRandom(7);
  const Values first = Made(ReadyVector::Repeated, 10);
  const Values second = Made(ReadyVector::Repeated, 10);
  SeedRandom(7);
  EXPECT_EQ(Made(ReadyVector::Repeated, 10), first);
  EXPECT_NE(first, second);
  EXPECT_NE(first, (Values{24, 48, 72, 96, 24, 48, 72, 96, 24, 48}));
}

TEST(ReadyVectors, RandomValuesLieFrom1To99AndAreDrawnAnewEachTime) {
  for (uint8_t count : {uint8_t{1}, uint8_t{2}, uint8_t{10}}) {
    SCOPED_TRACE(count);
    SeedRandom(2024);
    std::map<uint8_t, int> seen;
    Values previous;
    bool changed = false;
    for (int draw = 0; draw < 500; ++draw) {
      const Values values = Made(ReadyVector::Random, count);
      ASSERT_EQ(values.size(), count);
      for (uint8_t v : values) {
        ASSERT_GE(v, 1);
        ASSERT_LE(v, kMaxValue);
        ++seen[v];
      }
      changed = changed || (draw > 0 && values != previous);
      previous = values;
    }
    EXPECT_TRUE(changed);
    if (count == 10) {
      EXPECT_EQ(seen.size(), kMaxValue) << "5000 draws reach every value";
    }
  }
  // The program's generator, with no seed of its own: the same seed, the same draw.
  SeedRandom(99);
  const Values once = Made(ReadyVector::Random, 10);
  SeedRandom(99);
  EXPECT_EQ(Made(ReadyVector::Random, 10), once);
}

}  // namespace
