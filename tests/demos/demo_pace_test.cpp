// The virtual time each demonstration spends in pauses, which sets its pace.

#include <gtest/gtest.h>

#include <vector>

#include "tests/demos/demo_fixture.h"

namespace {

struct PaceCase {
  const DemoScreen& (*screen)();
  uint64_t threeOneTwoMs;
  uint64_t fallingMs;
};

TEST(DemoPace, VirtualTimeOfThePauses) {
  const std::vector<PaceCase> cases = {
      {CountingScreen, 4012, 20980},
      {DirectInsertionScreen, 10224, 52504},
      {DirectSelectionScreen, 10230, 50772},
      {BinaryInsertionScreen, 10224, 42000},
  };
  for (const PaceCase& c : cases) {
    const DemoScreen& screen = c.screen();
    {
      Harness h;
      h.console.Type("ab");
      ElementBuffer buffer = BufferOf({3, 1, 2});
      screen.run(3, buffer);
      EXPECT_EQ(h.console.elapsedMs, c.threeOneTwoMs) << screen.name << " 3, 1, 2";
    }
    {
      Harness h;
      h.console.Type("ab");
      ElementBuffer buffer = BufferOf({99, 98, 97, 96, 95, 94, 93, 92, 91, 90});
      screen.run(10, buffer);
      EXPECT_EQ(h.console.elapsedMs, c.fallingMs) << screen.name << " 99 to 90";
    }
  }
}

// Nothing but the chart's animations pauses: the prompts and the second screen of the
// counting demonstration come at once.
TEST(DemoPace, EveryPauseIsAnAnimationStepOrTheBarsPause) {
  for (const DemoScreen* screen : AllDemoScreens()) {
    Harness h;
    std::vector<uint16_t> lengths;
    h.console.onPause = [&](uint64_t, uint16_t ms) { lengths.push_back(ms); };
    h.console.Type("ab");
    ElementBuffer buffer = BufferOf({3, 1, 2});
    screen->run(3, buffer);
    ASSERT_FALSE(lengths.empty()) << screen->name;
    EXPECT_EQ(lengths.front(), 2800) << screen->name;
    for (size_t i = 1; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], 2) << screen->name;
  }
}

}  // namespace
