/*
 * Checks DrawPanel and DrawCaption by what they leave in the framebuffer and in the graphics
 * state. Each case draws on a new harness screen, reads the pixels back and compares them with a
 * rule from screen_rules.h, with an earlier snapshot, or with the same text drawn plainly by
 * OutTextXY. ClearDevice comes between drawings wherever a later check covers the whole screen,
 * since leftover pixels would be counted too.
 */
#include "app/panels.h"

#include <gtest/gtest.h>

#include "tests/app/screen_rules.h"
#include "tests/harness/harness.h"

TEST(DrawPanel, FillsWithThePatternAnchoredToTheScreen) {
  struct Case {
    uint8_t pattern;
    FillPattern bytes;
  };
  const Case cases[] = {
      {0, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {20, kHatchBytes},
      {13, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
      {27, {0xc3, 0x42, 0x5a, 0x7e, 0x7e, 0x5a, 0x42, 0xc3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Harness h;
    // Corners off the 8-pixel grid, so a pattern anchored to the panel would show.
    DrawPanel(13, 27, 50, 61, 5, c.pattern);
    for (int y = 20; y <= 70; ++y)
      for (int x = 5; x <= 60; ++x) {
        bool inside = x >= 13 && x <= 50 && y >= 27 && y <= 61;
        // The pattern's row is y & 7 and its bit 7 - (x & 7), whatever the panel's corner. With
        // pattern 20 at the corner (13, 27), row 3 is 0x92 and bit 2 is clear, so the pixel stays
        // 0; its right neighbour takes bit 1, which is set, and gets 5.
        ASSERT_EQ(GetPixel(x, y), inside ? PatternColourAt(c.bytes, x, y, 5) : 0) << x << "," << y;
      }
    const GraphicsState& state = CurrentGraphicsState();
    EXPECT_EQ(state.fillStyle, UserFill);
    EXPECT_EQ(state.fillPattern, c.bytes);
    EXPECT_EQ(state.fillColour, 5);
    EXPECT_EQ(state.colour, 6) << "the drawing colour is not the panel's to change";
  }
}

TEST(DrawPanel, CornersInEitherOrderAndClippedAtTheEdges) {
  Harness h;
  DrawPanel(0, 295, 640, 320, 8, 20);  // one column beyond the right edge
  for (int y = 290; y <= 325; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      ASSERT_EQ(GetPixel(x, y), y >= 295 && y <= 320 ? BackgroundAt(x, y) : 0) << x << "," << y;
  ClearDevice();
  DrawPanel(20, 20, 10, 10, 9, 0);
  EXPECT_TRUE(AllPixels(10, 10, 20, 20, 9));
  // Both corners are inclusive: 11 by 11 pixels, and none lit elsewhere.
  EXPECT_EQ(LitPixels(), 121);
  ClearDevice();
  // The sides are 60000 long, more than a signed 16-bit value holds, so clipping must survive the
  // extremes.
  DrawPanel(-30000, -30000, 30000, 30000, 7, 0);
  EXPECT_TRUE(AllPixels(0, 0, kScreenWidth - 1, kScreenHeight - 1, 7));
}

TEST(DrawPanel, SamePatternOverItselfLeavesNoSeam) {
  Harness h;
  DrawPanel(0, 0, 639, 479, 8, 20);
  auto before = Snapshot();
  // The corner (3, 101) is off the 8-pixel grid, so a pattern started from it would alter the
  // snapshot.
  DrawPanel(3, 101, 333, 205, 8, 20);
  EXPECT_EQ(Snapshot(), before);
}

TEST(DrawPanel, PatternBeyondTheTableDrawsAndChangesNothing) {
  for (uint8_t pattern : std::initializer_list<uint8_t>{28, 29, 255}) {
    SCOPED_TRACE(pattern);
    Harness h;
    // Gives the state a known pattern and colour first, so that a refused call which still stored
    // its arguments would show.
    DrawPanel(0, 0, 9, 9, 4, 13);
    GraphicsState before = CurrentGraphicsState();
    auto screen = Snapshot();
    DrawPanel(0, 0, 639, 479, 14, pattern);
    EXPECT_EQ(Snapshot(), screen);
    EXPECT_EQ(CurrentGraphicsState().fillPattern, before.fillPattern);
    EXPECT_EQ(CurrentGraphicsState().fillColour, before.fillColour);
    EXPECT_EQ(CurrentGraphicsState().fillStyle, before.fillStyle);
  }
}

TEST(DrawCaption, SecondCopyLiesOnTopOneRightAndDown) {
  struct Case {
    uint8_t font, size;
  };
  for (Case c : {Case{DefaultFont, 1}, Case{SmallFont, 5}, Case{ComplexFont, 4}}) {
    SCOPED_TRACE(c.font);
    Harness h;
    SetTextStyle(c.font, HorizDir, c.size);
    SetColor(15);
    OutTextXY(100, 100, "Bule Ag");
    PixelSet glyphs = PixelsOf(0, 0, kScreenWidth - 1, kScreenHeight - 1, 15);
    ASSERT_FALSE(glyphs.empty());
    ClearDevice();

    DrawCaption(100, 100, "Bule Ag", 4, 14, c.font, c.size);
    PixelSet second = Shifted(glyphs, 1, 1);
    EXPECT_EQ(PixelsOf(0, 0, kScreenWidth - 1, kScreenHeight - 1, 14), second);
    PixelSet firstUncovered;
    // The first copy stays visible only where the second does not cover it.
    for (auto p : glyphs)
      if (!second.count(p)) firstUncovered.insert(p);
    EXPECT_EQ(PixelsOf(0, 0, kScreenWidth - 1, kScreenHeight - 1, 4), firstUncovered);
  }
}

TEST(DrawCaption, SameColourTwiceThickensDiagonally) {
  Harness h;
  DrawCaption(50, 50, "I", 11, 11, DefaultFont, 1);
  SetColor(15);
  OutTextXY(200, 50, "I");
  // The reference is drawn 150 columns to the right in another colour, so both texts share one
  // screen and the shift lays one over the other.
  PixelSet thin = Shifted(PixelsOf(200, 50, 207, 57, 15), -150, 0);
  PixelSet thick = thin;
  for (auto p : Shifted(thin, 1, 1)) thick.insert(p);
  EXPECT_EQ(PixelsOf(40, 40, 70, 70, 11), thick);
}

TEST(DrawCaption, LeavesSecondColourAndTheBitmappedFontAtSizeZero) {
  Harness h;
  DrawCaption(10, 10, "Despre", 0, 14, SmallFont, 5);
  const GraphicsState& state = CurrentGraphicsState();
  EXPECT_EQ(state.colour, 14);
  EXPECT_EQ(state.font, DefaultFont);
  EXPECT_EQ(state.charSize, 0);
  EXPECT_EQ(state.direction, HorizDir);

  // The next text, with no style of its own, is 8 by 8 bitmapped text in that colour.
  ClearDevice();
  OutTextXY(300, 200, "W");
  EXPECT_GT(CountPixels(300, 200, 307, 207, 14), 0);
  // Equal counts mean that no ink fell outside the 8 by 8 cell.
  EXPECT_EQ(CountPixels(300, 200, 307, 207, 14), LitPixels());
}
