// The badge drawn over the picture covers nothing of any demonstration: its box in the
// picture's top left corner stays black at every pause and every key wait of every
// demonstration, on vectors of the tallest bars, the widest labels and every search.

#include <gtest/gtest.h>

#include "app/demonstration_bracket.h"
#include "demos/demos.h"
#include "platform/picture/on_screen_display.h"
#include "tests/demos/demo_fixture.h"

namespace {

TEST(BadgeBox, NoScreenOfAnyDemonstrationDrawsUnderTheBadge) {
  const std::vector<std::vector<int>> vectors = {
      {99, 98, 97, 96, 95, 94, 93, 92, 91, 90}, {1, 99, 2, 98, 3, 97, 4, 96, 5, 95}, {99}, {50, 99, 50}};
  const int x2 = kBadgeBoxLeft + kBadgeBoxWidth - 1, y2 = kBadgeBoxTop + kBadgeBoxHeight - 1;
  for (const NamedDemonstration& named : EveryDemonstration()) {
    for (const std::vector<int>& values : vectors) {
      for (int searched : {1, 50, 99}) {
        Harness h;
        const WorkingVector vector = WorkingVectorOf(values);
        h.console.Type("  ");
        int looks = 0, covered = 0;
        auto look = [&] {
          ++looks;
          if (!AllPixels(kBadgeBoxLeft, kBadgeBoxTop, x2, y2, 0)) ++covered;
        };
        h.console.onPause = [&](uint64_t, uint16_t) { look(); };
        h.console.onKeyWait = look;
        ElementBuffer buffer;
        RunDemonstrationBracket(named.Searching(static_cast<uint8_t>(searched)), vector, buffer);
        look();
        EXPECT_GT(looks, 2);
        EXPECT_EQ(covered, 0) << testing::PrintToString(values) << " searching " << searched;
        if (covered) SaveScreen("badge-box-covered");
      }
    }
  }
}

}  // namespace
