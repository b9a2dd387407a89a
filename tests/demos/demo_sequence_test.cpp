// The chart operations each demonstration performs, for small vectors whose sequences are
// known, and the sorted buffer each one leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "demos/binary_insertion_demo.h"
#include "tests/demos/demo_fixture.h"
#include "vector/working_vector.h"

namespace {

using Ops = std::vector<std::string>;

std::string Op(const char* name, int p, int q) {
  return std::string(name) + "(" + std::to_string(p) + "," + std::to_string(q) + ")";
}

// A sequence written with short words: "bars 3", "move 2 11", "probe 1 11" (a lift and a
// drop of the same pair), "swap 1 2" (lift, exchange, drop), "erase", "prompt", "show 3".
Ops Sequence(std::initializer_list<std::string> words) {
  Ops ops;
  for (const std::string& w : words) {
    int p = 0, q = 0;
    char name[16] = {};
    const int read = std::sscanf(w.c_str(), "%15s %d %d", name, &p, &q);
    const std::string n = name;
    if (n == "bars") {
      ops.push_back("DrawBars(" + std::to_string(p) + ")");
    } else if (n == "show") {
      ops.push_back("DrawBarRow(" + std::to_string(p) + ")");
    } else if (n == "move") {
      ops.push_back(Op("MoveBar", p, q));
    } else if (n == "probe") {
      ops.push_back(Op("LiftPair", p, q));
      ops.push_back(Op("DropPair", p, q));
    } else if (n == "swap") {
      ops.push_back(Op("LiftPair", p, q));
      ops.push_back(Op("SwapLiftedPair", p, q));
      ops.push_back(Op("DropPair", p, q));
    } else if (n == "erase") {
      ops.push_back("EraseSlotBar()");
    } else if (n == "prompt") {
      ops.push_back("ShowSortedPrompt()");
    } else {
      ADD_FAILURE() << "unknown word " << w << " (" << read << ")";
    }
  }
  return ops;
}

struct SequenceCase {
  const char* name;
  DemoFunction demo;
  std::vector<uint8_t> values;
  Ops expected;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

std::vector<SequenceCase> Cases() {
  return {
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
  };
}

class DemoSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(DemoSequence, ShowsTheMethodsStepsAndSortsTheBuffer) {
  const SequenceCase& c = GetParam();
  Harness h;
  Recorder recorder(h, false);
  h.console.Type("ab");
  ElementBuffer buffer;
  for (int p = 1; p <= kElementSlots; ++p) buffer[p] = static_cast<uint8_t>(200 + p);
  for (size_t p = 0; p < c.values.size(); ++p) buffer[static_cast<int>(p) + 1] = c.values[p];
  const ElementBuffer before = buffer;

  c.demo(static_cast<uint8_t>(c.values.size()), buffer);

  EXPECT_EQ(recorder.log, c.expected);
  std::vector<uint8_t> sorted = c.values;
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
                         [](const auto& info) { return std::string(info.param.name); });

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
      expected.push_back(Op("LiftPair", mid, 5));
      expected.push_back(Op("DropPair", mid, 5));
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

TEST(DemoCopy, SortsTheCopyAndLeavesTheStoredVector) {
  const WorkingVector saved = SortVector;
  SortVector.count = 3;
  SortVector.elements = BufferOf({3, 1, 2});
  const WorkingVector stored = SortVector;
  for (const DemoScreen* screen : AllDemoScreens()) {
    Harness h;
    h.console.Type("ab");
    ElementBuffer copy = SortVector.elements;
    screen->run(SortVector.count, copy);
    EXPECT_EQ(copy[1], 1) << screen->name;
    EXPECT_EQ(copy[2], 2) << screen->name;
    EXPECT_EQ(copy[3], 3) << screen->name;
    EXPECT_EQ(SortVector.elements, stored.elements) << screen->name;
    EXPECT_EQ(SortVector.count, stored.count) << screen->name;
  }
  SortVector = saved;
}

}  // namespace
