// The aside slot and the shifts of the insertion and selection demonstrations, looked at
// at chosen pauses of the vector 30, 10, 20.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/demos/demo_fixture.h"

namespace {

// Everything right of the tenth position, from the top of the screen to the caption.
constexpr Region kSlotRegion{575, 0, kScreenWidth - 1, 245};

struct MomentCase {
  const char* name;
  const DemoScreen& (*screen)();
  const char* operation;
  int occurrence;
  bool lastPause;  // else the first
  Region region;
  std::function<void()> expected;
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

// The slot's bar and green label, under its caption.
std::function<void()> SlotHolds(const DemoScreen& (*screen)(), int value) {
  return [=] {
    DrawSlotCaptionOf(screen());
    DrawStandingBar(kAsideSlot, value);
    DrawLabel(kAsideSlot, value);
  };
}

std::function<void()> SlotEmpty(const DemoScreen& (*screen)()) {
  return [=] { DrawSlotCaptionOf(screen()); };
}

std::vector<MomentCase> Moments() {
  return {
      // Direct insertion: 10 set aside, compared with 30, which shifts right; then 20.
      {"DirectInsertion_SlotDuringScan", DirectInsertionScreen, "LiftPair(1,11)", 0, false, kSlotRegion,
       SlotHolds(DirectInsertionScreen, 10)},
      {"DirectInsertion_SlotErased", DirectInsertionScreen, "MoveBar(11,1)", 0, false, kSlotRegion,
       SlotEmpty(DirectInsertionScreen)},
      // 30 has shifted from 2 to 3 and stands at both until 20 comes down at 2.
      {"DirectInsertion_ShiftedValueTwice",
       DirectInsertionScreen,
       "LiftPair(1,11)",
       1,
       false,
       {120, 0, 210, 245},
       [] {
         for (int p : {2, 3}) {
           DrawLabel(p, 30);
           DrawStandingBar(p, 30);
         }
       }},

      {"DirectSelection_SlotHoldsFirst", DirectSelectionScreen, "LiftPair(2,11)", 0, false, kSlotRegion,
       SlotHolds(DirectSelectionScreen, 30)},
      {"DirectSelection_SlotHoldsNewMinimum", DirectSelectionScreen, "LiftPair(3,11)", 0, false, kSlotRegion,
       SlotHolds(DirectSelectionScreen, 10)},
      {"DirectSelection_SlotErased", DirectSelectionScreen, "MoveBar(2,11)", 1, false, kSlotRegion,
       SlotEmpty(DirectSelectionScreen)},

      {"BinaryInsertion_SlotDuringShift", BinaryInsertionScreen, "MoveBar(1,2)", 0, false, kSlotRegion,
       SlotHolds(BinaryInsertionScreen, 10)},
      // The copy of 30 has almost come down at 2, labelled already; 30 still stands at 1.
      {"BinaryInsertion_ShiftedValueTwice",
       BinaryInsertionScreen,
       "MoveBar(1,2)",
       0,
       true,
       {75, 0, 170, 245},
       [] {
         DrawLabel(1, 30);
         DrawLabel(2, 30);
         DrawStandingBar(1, 30);
         SetColor(3);
         for (int y = 170; y <= 199; ++y) Line(BarLeft(2), y, BarRight(2), y);
       }},
      {"BinaryInsertion_SlotErased", BinaryInsertionScreen, "LiftPair(1,3)", 0, false, kSlotRegion,
       SlotEmpty(BinaryInsertionScreen)},
  };
}

class AsideSlotMoment : public testing::TestWithParam<MomentCase> {};

TEST_P(AsideSlotMoment, ScreenRegionAtThePause) {
  const MomentCase& c = GetParam();
  Harness h;
  Recorder recorder(h);
  h.console.Type("a");
  ElementBuffer buffer = BufferOf({30, 10, 20});
  c.screen().run(3, buffer);

  const std::vector<uint8_t>& screen = c.lastPause ? recorder.AtLastPause(c.operation, c.occurrence)
                                                   : recorder.AtFirstPause(c.operation, c.occurrence);
  SaveSnapshot(screen, c.name);
  EXPECT_TRUE(Pixels(screen, c.region) == Pixels(PictureOf(c.expected), c.region));
}

INSTANTIATE_TEST_SUITE_P(Demos, AsideSlotMoment, testing::ValuesIn(Moments()),
                         [](const auto& test) { return std::string(test.param.name); });

// Whatever the slot held, even a tall bar, its columns are black from row 100 to 200 at
// the first pause after it is emptied.
TEST(AsideSlot, ErasedColumnsAreBlackFromRow100To200) {
  struct Case {
    const DemoScreen& (*screen)();
    std::vector<int> values;
    const char* operation;
    int occurrence;
  };
  const std::vector<Case> cases = {
      {DirectInsertionScreen, {1, 99}, "MoveBar(11,2)", 0},           // the slot held 99
      {DirectSelectionScreen, {99, 98, 97}, "MoveBar(2,11)", 1},      // it held 97
      {BinaryInsertionScreen, {98, 99, 97, 99}, "LiftPair(2,4)", 0},  // it held 97
  };
  for (const Case& c : cases) {
    Harness h;
    Recorder recorder(h);
    h.console.Type("a");
    ElementBuffer buffer = BufferOf(c.values);
    c.screen().run(static_cast<uint8_t>(c.values.size()), buffer);
    const std::vector<uint8_t> slot =
        Pixels(recorder.AtFirstPause(c.operation, c.occurrence), {580, 100, 590, 200});
    EXPECT_EQ(std::count(slot.begin(), slot.end(), 0), static_cast<long>(slot.size())) << c.screen().name;
  }
}

}  // namespace
