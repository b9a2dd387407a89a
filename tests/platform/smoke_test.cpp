/*
 * Checks that the harness starts graphics and a line sets pixels.
 */
#include <gtest/gtest.h>

#include "tests/harness/harness.h"

TEST(Smoke, HarnessOpensScreen) {
  Harness h;
  EXPECT_TRUE(GraphicsStarted());
  Line(0, 0, 10, 0);
  EXPECT_EQ(GetPixel(0, 0), 6);
}
