// The chart operations each demonstration performs, for small vectors whose sequences are
// known, and the sorted buffer each one leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demos/binary_insertion_demo.h"
#include "platform/runtime/random.h"
#include "tests/demos/demo_fixture.h"
#include "vector/working_vector.h"

namespace {

using Ops = std::vector<std::string>;

// Every pair (i, j), i < j, in stage order, none exchanged.
std::vector<std::string> EveryPairProbed(int n) {
  std::vector<std::string> words{"bars " + std::to_string(n)};
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) words.push_back(Word("probe", i, j));
  words.push_back("prompt");
  return words;
}

struct SequenceCase {
  const char* name;
  DemoFunction demo;
  std::vector<int> values;
  Ops expected;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

std::vector<SequenceCase> Cases() {
  // One case to a line or two: name, demonstration, vector, then its sequence.
  // clang-format off
  return {
      {"Bubble_312", BubbleSortDemo, {3, 1, 2},
       Sequence({"bars 3", "swap 1 2", "swap 2 3", "probe 1 2", "prompt"})},
      // A sorted vector takes one pass without exchanges.
      {"Bubble_Sorted", BubbleSortDemo, {4, 8, 15, 16},
       Sequence({"bars 4", "probe 1 2", "probe 2 3", "probe 3 4", "prompt"})},
      {"Bubble_EqualValuesNeverExchanged", BubbleSortDemo, {5, 5, 5},
       Sequence({"bars 3", "probe 1 2", "probe 2 3", "prompt"})},
      {"Bubble_One", BubbleSortDemo, {42}, Sequence({"bars 1", "prompt"})},
      // The last exchange of the first pass is (1, 2), so the second pass covers one
      // position and compares nothing.
      {"Bubble_LastExchangeAtTheFirstPair", BubbleSortDemo, {2, 1, 3, 4},
       Sequence({"bars 4", "swap 1 2", "probe 2 3", "probe 3 4", "prompt"})},
      // A pass stops at the previous pass's last exchange (here 3), not one short of it.
      {"Bubble_PassEndsAtTheLastExchange", BubbleSortDemo, {2, 3, 5, 1, 9, 10},
       Sequence({"bars 6", "probe 1 2", "probe 2 3", "swap 3 4", "probe 4 5", "probe 5 6",
                 "probe 1 2", "swap 2 3", "swap 1 2", "prompt"})},

      {"Interchange_312", InterchangeSortDemo, {3, 1, 2},
       Sequence({"bars 3", "swap 1 2", "probe 1 3", "swap 2 3", "prompt"})},
      // Position 1 changes twice in its stage: 2, 3, 1 and then 1, 3, 2.
      {"Interchange_321", InterchangeSortDemo, {3, 2, 1},
       Sequence({"bars 3", "swap 1 2", "swap 1 3", "swap 2 3", "prompt"})},
      {"Interchange_Sorted", InterchangeSortDemo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       Sequence(EveryPairProbed(10))},
      {"Interchange_EqualValuesNeverExchanged", InterchangeSortDemo, {8, 8, 8, 8},
       Sequence(EveryPairProbed(4))},
      {"Interchange_One", InterchangeSortDemo, {42}, Sequence({"bars 1", "prompt"})},

      // Counting: every pair (i, j), i < j, in the order (1,2), (1,3), (2,3).
      {"Counting_312", CountingSortDemo, {3, 1, 2},
       Sequence({"bars 3", "probe 1 2", "probe 1 3", "probe 2 3", "show 3"})},
      {"Counting_55", CountingSortDemo, {5, 5}, Sequence({"bars 2", "probe 1 2", "show 2"})},
      {"Counting_Sorted", CountingSortDemo, {1, 2, 3},
       Sequence({"bars 3", "probe 1 2", "probe 1 3", "probe 2 3", "show 3"})},
      {"Counting_One", CountingSortDemo, {7}, Sequence({"bars 1", "show 1"})},
      {"Counting_SmallestLast", CountingSortDemo, {2, 3, 1},
       Sequence({"bars 3", "probe 1 2", "probe 1 3", "probe 2 3", "show 3"})},

      {"DirectInsertion_312", DirectInsertionDemo, {3, 1, 2},
       Sequence({"bars 3", "move 2 11", "probe 1 11", "move 1 2", "erase", "move 11 1",
                 "move 3 11", "probe 2 11", "move 2 3", "probe 1 11", "erase", "move 11 2",
                 "prompt"})},
      // Equal values stop the scan: nothing shifts and the 5 comes back to its place.
      {"DirectInsertion_55", DirectInsertionDemo, {5, 5},
       Sequence({"bars 2", "move 2 11", "probe 1 11", "erase", "move 11 2", "prompt"})},
      {"DirectInsertion_Sorted", DirectInsertionDemo, {1, 2, 3},
       Sequence({"bars 3", "move 2 11", "probe 1 11", "erase", "move 11 2", "move 3 11",
                 "probe 2 11", "erase", "move 11 3", "prompt"})},
      {"DirectInsertion_One", DirectInsertionDemo, {7}, Sequence({"bars 1", "prompt"})},
      // The scan runs down to position 1 and stops at 0 without a further comparison.
      {"DirectInsertion_SmallestLast", DirectInsertionDemo, {2, 3, 1},
       Sequence({"bars 3", "move 2 11", "probe 1 11", "erase", "move 11 2", "move 3 11",
                 "probe 2 11", "move 2 3", "probe 1 11", "move 1 2", "erase", "move 11 1",
                 "prompt"})},

      {"DirectSelection_312", DirectSelectionDemo, {3, 1, 2},
       Sequence({"bars 3", "move 1 11", "probe 2 11", "move 2 11", "probe 3 11", "swap 1 2",
                 "erase", "move 2 11", "probe 3 11", "move 3 11", "swap 2 3", "erase",
                 "prompt"})},
      // An equal element does not replace the minimum.
      {"DirectSelection_55", DirectSelectionDemo, {5, 5},
       Sequence({"bars 2", "move 1 11", "probe 2 11", "erase", "prompt"})},
      {"DirectSelection_Sorted", DirectSelectionDemo, {1, 2, 3},
       Sequence({"bars 3", "move 1 11", "probe 2 11", "probe 3 11", "erase", "move 2 11",
                 "probe 3 11", "erase", "prompt"})},
      {"DirectSelection_One", DirectSelectionDemo, {7}, Sequence({"bars 1", "prompt"})},
      {"DirectSelection_SmallestLast", DirectSelectionDemo, {2, 3, 1},
       Sequence({"bars 3", "move 1 11", "probe 2 11", "probe 3 11", "move 3 11", "swap 1 3",
                 "erase", "move 2 11", "probe 3 11", "move 3 11", "swap 2 3", "erase",
                 "prompt"})},

      {"BinaryInsertion_312", BinaryInsertionDemo, {3, 1, 2},
       Sequence({"bars 3", "probe 1 2", "move 2 11", "move 1 2", "move 11 1", "erase",
                 "probe 1 3", "probe 2 3", "move 3 11", "move 2 3", "move 11 2", "erase",
                 "prompt"})},
      // The probe hits the equal element, so the second 5 goes in front of the first.
      {"BinaryInsertion_55", BinaryInsertionDemo, {5, 5},
       Sequence({"bars 2", "probe 1 2", "move 2 11", "move 1 2", "move 11 1", "erase",
                 "prompt"})},
      {"BinaryInsertion_Sorted", BinaryInsertionDemo, {1, 2, 3},
       Sequence({"bars 3", "probe 1 2", "probe 1 3", "probe 2 3", "prompt"})},
      {"BinaryInsertion_One", BinaryInsertionDemo, {7}, Sequence({"bars 1", "prompt"})},
      {"BinaryInsertion_SmallestLast", BinaryInsertionDemo, {2, 3, 1},
       Sequence({"bars 3", "probe 1 2", "probe 1 3", "move 3 11", "move 2 3", "move 1 2",
                 "move 11 1", "erase", "prompt"})},

      // QuickSort: each part marked, then i and j as they move; 3 1 2 is split at 3, then
      // 2 1 at 2.
      {"Quick_312", QuickSortDemo, {3, 1, 2},
       Sequence({"bars 3", "part 1 3", "ij 1 3", "swap 1 3", "ij 2 3", "probe 2 3", "ij 3 3",
                 "part 1 2", "ij 1 2", "swap 1 2", "ij 2 2", "part 0 0", "unmark", "prompt"})},
      // Sorted, every poz keeps its pivot in front and j walks all the way down to it.
      {"Quick_Sorted", QuickSortDemo, {1, 2, 3},
       Sequence({"bars 3", "part 1 3", "ij 1 3", "probe 1 3", "ij 1 2", "probe 1 2", "ij 1 1",
                 "part 2 3", "ij 2 3", "probe 2 3", "ij 2 2", "part 0 0", "unmark", "prompt"})},
      {"Quick_EqualValuesNeverExchanged", QuickSortDemo, {5, 5},
       Sequence({"bars 2", "part 1 2", "ij 1 2", "probe 1 2", "ij 1 1", "part 0 0", "unmark", "prompt"})},
      {"Quick_One", QuickSortDemo, {42}, Sequence({"bars 1", "part 0 0", "unmark", "prompt"})},
      // The merge sort's auxiliary row: each element carried up into b, and b brought back
      // down, one element a move; the part merged and the indices marked as they change.
      {"MergeSort_312", MergeSortDemo, {3, 1, 2},
       Ops{
           "DrawBars(3)",
           "MarkPart(1,2)",
           "MarkIndices(i=1,j=2,k=1)",
           "LiftPair(1,2)",
           "DropPair(1,2)",
           "CarryIntoRow(2,1)",
           "MarkIndices(i=1,j=0,k=2)",
           "CarryIntoRow(1,2)",
           "MarkIndices(k=1)",
           "DropFromRow(1)",
           "MarkIndices(k=2)",
           "DropFromRow(2)",
           "MarkPart(0,0)",
           "MarkIndices()",
           "MarkPart(1,3)",
           "MarkIndices(i=1,j=3,k=1)",
           "LiftPair(1,3)",
           "DropPair(1,3)",
           "CarryIntoRow(1,1)",
           "MarkIndices(i=2,j=3,k=2)",
           "LiftPair(2,3)",
           "DropPair(2,3)",
           "CarryIntoRow(3,2)",
           "MarkIndices(i=2,j=0,k=3)",
           "CarryIntoRow(2,3)",
           "MarkIndices(k=1)",
           "DropFromRow(1)",
           "MarkIndices(k=2)",
           "DropFromRow(2)",
           "MarkIndices(k=3)",
           "DropFromRow(3)",
           "MarkPart(0,0)",
           "MarkIndices()",
           "ShowSortedPrompt()",
       }},
      {"MergeSort_One", MergeSortDemo, {42}, Sequence({"bars 1", "prompt"})},
      // Of equal values the left one goes first, so equal values keep their order.
      {"MergeSort_EqualValuesLeftFirst", MergeSortDemo, {5, 5},
       Ops{"DrawBars(2)", "MarkPart(1,2)", "MarkIndices(i=1,j=2,k=1)", "LiftPair(1,2)", "DropPair(1,2)",
           "CarryIntoRow(1,1)", "MarkIndices(i=0,j=2,k=2)", "CarryIntoRow(2,2)", "MarkIndices(k=1)",
           "DropFromRow(1)", "MarkIndices(k=2)", "DropFromRow(2)", "MarkPart(0,0)", "MarkIndices()",
           "ShowSortedPrompt()"}},
      // The halves shown again once sorted; c comes down whole at the end.
      {"MergeTwo_312", MergeTwoDemo, {3, 1, 2},
       Ops{
           "DrawBars(3)",
           "DrawBars(3)",
           "MarkIndices(i=1,j=3,k=1)",
           "LiftPair(1,3)",
           "DropPair(1,3)",
           "CarryIntoRow(1,1)",
           "MarkIndices(i=2,j=3,k=2)",
           "LiftPair(2,3)",
           "DropPair(2,3)",
           "CarryIntoRow(3,2)",
           "MarkIndices(i=2,j=0,k=3)",
           "CarryIntoRow(2,3)",
           "MarkPart(0,0)",
           "MarkIndices()",
           "DropRow(1,3)",
           "ShowSortedPrompt()",
       }},
      {"MergeTwo_EqualValuesFromAFirst", MergeTwoDemo, {5, 5},
       Ops{"DrawBars(2)", "DrawBars(2)", "MarkIndices(i=1,j=2,k=1)", "LiftPair(1,2)", "DropPair(1,2)",
           "CarryIntoRow(1,1)", "MarkIndices(i=0,j=2,k=2)", "CarryIntoRow(2,2)", "MarkPart(0,0)", "MarkIndices()",
           "DropRow(1,2)", "ShowSortedPrompt()"}},
      {"MergeTwo_One", MergeTwoDemo, {42},
       Ops{"DrawBars(1)", "MarkIndices(i=1,j=0,k=1)", "CarryIntoRow(1,1)", "MarkPart(0,0)", "MarkIndices()",
           "DropRow(1,1)", "ShowSortedPrompt()"}},
  };
  // clang-format on
}

class DemoSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(DemoSequence, ShowsTheMethodsStepsAndSortsTheBuffer) {
  const SequenceCase& c = GetParam();
  Harness h;
  Recorder recorder(h, false);
  h.console.Type("ab");
  ElementBuffer buffer = BufferOf(c.values);
  const ElementBuffer before = buffer;

  c.demo(static_cast<uint8_t>(c.values.size()), buffer);

  EXPECT_EQ(recorder.log, c.expected);
  std::vector<int> sorted = c.values;
  std::sort(sorted.begin(), sorted.end());
  for (size_t p = 0; p < sorted.size(); ++p)
    EXPECT_EQ(buffer[static_cast<int>(p) + 1], sorted[p]) << "position " << p + 1;
  // Only the vector and the aside slot may change.
  for (int p = static_cast<int>(c.values.size()) + 1; p <= kElementSlots; ++p) {
    if (p != kAsideSlot) {
      EXPECT_EQ(buffer[p], before[p]) << "position " << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoSequence, testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

// The sequential search: each element from the first lifted with the value searched for in the
// aside slot and put down again, until the equal one, which stays lifted; the buffer as it came.
TEST(SequentialSearchSequence, ComparesFromTheFirstElementAndStopsAtTheFirstEqualOne) {
  struct Case {
    const char* name;
    uint8_t x;
    std::vector<int> values;
    Ops expected;
  };
  // clang-format off
  const Case cases[] = {
      {"found second, the third equal one never compared", 7, {9, 7, 7},
       Sequence({"bars 3", "part 1 3", "at 1", "probe 1 11", "part 2 3", "at 2", "lift 2 11", "part 0 0",
                 "unmark"})},
      {"not found", 7, {9, 3},
       Sequence({"bars 2", "part 1 2", "at 1", "probe 1 11", "part 2 2", "at 2", "probe 2 11", "part 0 0",
                 "unmark"})},
      {"found first", 9, {9, 3}, Sequence({"bars 2", "part 1 2", "at 1", "lift 1 11", "part 0 0", "unmark"})},
      {"one value, not it", 8, {7}, Sequence({"bars 1", "part 1 1", "at 1", "probe 1 11", "part 0 0", "unmark"})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Recorder recorder(h, false);
    h.console.Type("a");
    ElementBuffer buffer = BufferOf(c.values);
    const ElementBuffer before = buffer;
    SequentialSearchDemo(static_cast<uint8_t>(c.values.size()), buffer, c.x);
    EXPECT_EQ(recorder.log, c.expected);
    EXPECT_EQ(buffer, before) << "the search works on a copy of its own";
  }
}

// The probes of the binary search over the prefix 10, 20, 30, 40, with x at position 5.
struct ProbeCase {
  uint8_t x;
  uint8_t position;
  std::vector<int> probes;
};

TEST(FindInsertPosition, ProbesTheMiddleAndStopsOnAnEqualElement) {
  const std::vector<ProbeCase> cases = {
      {5, 1, {2, 1}},      // smaller than all
      {25, 3, {2, 3}},     // between
      {45, 5, {2, 3, 4}},  // greater than all: its own place
      {20, 2, {2}},        // equal on the first probe: in front of it
      {40, 4, {2, 3, 4}},  // equal on the last probe
  };
  for (const ProbeCase& c : cases) {
    Harness h;
    Recorder recorder(h, false);
    const ElementBuffer buffer = BufferOf({10, 20, 30, 40, c.x});
    EXPECT_EQ(FindInsertPosition(4, buffer, c.x), c.position) << "x = " << int(c.x);
    Ops expected;
    for (int mid : c.probes) {
      expected.push_back(ChartCall("LiftPair", mid, 5));
      expected.push_back(ChartCall("DropPair", mid, 5));
    }
    EXPECT_EQ(recorder.log, expected) << "x = " << int(c.x);
  }
}

TEST(FindInsertPosition, AmongEqualElementsTakesTheOneProbed) {
  Harness h;
  EXPECT_EQ(FindInsertPosition(4, BufferOf({5, 5, 5, 5, 5}), 5), 2);
}

TEST(FindInsertPosition, ComparesValuesAsUnsignedBytes) {
  Harness h;
  // 200 would be negative as a signed byte and sort in front of 100.
  EXPECT_EQ(FindInsertPosition(2, BufferOf({100, 200, 150}), 150), 2);
}

// Each demonstration sorts its own copy as the menu hands it over; the working vector stays
// as it was, and so do the bytes behind the copy, but for the aside slot of the
// demonstrations that use it.
TEST(DemoCopy, SortsTheCopyAndLeavesTheStoredVector) {
  std::vector<std::vector<int>> inputs{
      {3, 1, 2}, {99, 1}, {1, 1, 2, 1}, {7}, {50, 40, 30, 20, 10, 99, 98, 97, 1, 1}};
  for (uint32_t seed : {4u, 42u}) {
    SeedRandom(seed);
    for (int i = 0; i < 6; ++i) {
      std::vector<int> v(size_t(1 + Random(10)));
      for (int& x : v) x = 1 + Random(99);
      inputs.push_back(v);
    }
  }
  for (const DemoScreen* screen : AllDemoScreens()) {
    const bool usesSlot = !screen->caption.text.empty();
    for (const auto& values : inputs) {
      SCOPED_TRACE(std::string(screen->name) + " " + ::testing::PrintToString(values));
      Harness h;
      const WorkingVector vector = WorkingVectorOf(values);
      const WorkingVector stored = vector;
      ElementBuffer copy = vector.elements;
      h.console.Type("ab");
      screen->run(vector.count, copy);
      EXPECT_EQ(vector.elements, stored.elements);
      EXPECT_EQ(vector.count, stored.count);
      std::vector<int> expected = values;
      std::sort(expected.begin(), expected.end());
      for (size_t p = 0; p < values.size(); ++p) EXPECT_EQ(copy[int(p) + 1], expected[p]) << p + 1;
      for (int p = int(values.size()) + 1; p <= kElementSlots; ++p) {
        if (!(usesSlot && p == kAsideSlot)) {
          EXPECT_EQ(copy[p], stored.elements[p]) << p;
        }
      }
    }
  }
}

}  // namespace
