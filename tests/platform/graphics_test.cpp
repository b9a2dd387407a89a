// The drawing operations, checked by the pixels they leave.

#include "platform/bgi/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"

namespace {

// Draws through the graphics library and reads the framebuffer back, by single pixels, by counts
// inside a box or as a whole snapshot, to check what was written. The fixture opens a screen for
// the test, which then starts black, with white as both drawing and fill colour. Colour, fill and
// text style persist from call to call, so the order of setters and drawing matters, and
// ClearDevice between two drawings removes only the pixels. The GraphicsNotStarted tests build
// their own harness with a closed screen instead, to reach what happens without a working graphics
// mode.
class GraphicsTest : public ::testing::Test {
 protected:
  Harness h{Harness::Screen::Open};
};

TEST_F(GraphicsTest, InitGraphLeavesTheDocumentedState) {
  const GraphicsState& s = CurrentGraphicsState();
  EXPECT_EQ(s.colour, 15);
  EXPECT_EQ(s.fillStyle, 1);
  EXPECT_EQ(s.fillColour, 15);
  EXPECT_EQ(s.font, DefaultFont);
  EXPECT_EQ(s.direction, HorizDir);
  EXPECT_EQ(s.charSize, 1);
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(GraphicsTest, LineDrawsBothEndPointsAndOverwrites) {
  SetColor(4);
  Line(10, 20, 30, 20);
  Line(5, 5, 5, 15);
  Line(50, 50, 53, 56);
  EXPECT_TRUE(AllPixels(10, 20, 30, 20, 4));
  EXPECT_EQ(CountPixels(0, 20, 639, 20, 4), 21);
  EXPECT_TRUE(AllPixels(5, 5, 5, 15, 4));
  // Both end points count: 30 - 10 + 1 = 21 and 15 - 5 + 1 = 11. The slanted line has one pixel
  // for each step of its longer axis, y from 50 to 56, hence 7. The lines do not touch, so the sum
  // is exact.
  EXPECT_EQ(CountPixels(0, 0, 639, 479, 4), 21 + 11 + 7);
  EXPECT_EQ(GetPixel(50, 50), 4);
  EXPECT_EQ(GetPixel(53, 56), 4);
  SetColor(0);
  Line(30, 20, 10, 20);  // erasing is drawing again in black, in either direction
  EXPECT_EQ(CountPixels(0, 20, 639, 20, 4), 0);
}

TEST_F(GraphicsTest, LinesAreClippedAtEveryEdgeAndFarOutside) {
  SetColor(15);
  Line(-30000, 7, 30000, 7);   // across the whole row
  // The span here is 65535, more than a signed 16-bit number holds, so a length computed in 16
  // bits would wrap.
  Line(3, -32768, 3, 32767);   // down the whole column
  Line(-100, -100, 800, 800);  // a diagonal through the corner
  Line(700, 10, 900, 10);      // wholly outside
  Line(10, -5, 10, -1);
  EXPECT_TRUE(AllPixels(0, 7, 639, 7, 15));
  EXPECT_TRUE(AllPixels(3, 0, 3, 479, 15));
  for (int i = 0; i < 480; ++i) EXPECT_EQ(GetPixel(i, i), 15) << i;
  // The row and the column share (3,7), which takes off 1. The diagonal meets the row at (7,7) and
  // the column at (3,3), which takes off 2. An exact total also proves that the last two lines
  // left nothing.
  EXPECT_EQ(LitPixels(), 640 + 480 - 1 + 480 - 2);
}

TEST_F(GraphicsTest, CoordinatesWrapToSixteenBits) {
  SetColor(2);
  Line(65536 + 10, 100, 65536 + 20, 100);
  EXPECT_TRUE(AllPixels(10, 100, 20, 100, 2));
  Bar(-65536 + 5, 5, 6, 6);
  // The bar is 15, not 2, because SetColor does not change the fill colour.
  EXPECT_TRUE(AllPixels(5, 5, 6, 6, 15));
}

TEST_F(GraphicsTest, BarFillsBothCornersWithTheCurrentFill) {
  Bar(10, 10, 12, 11);
  EXPECT_TRUE(AllPixels(10, 10, 12, 11, 15));
  EXPECT_EQ(LitPixels(), 6);
  Bar(640, 470, 600, 500);  // corners in any order, clipped at the edges
  EXPECT_TRUE(AllPixels(600, 470, 639, 479, 15));
}

TEST_F(GraphicsTest, UserPatternIsAnchoredToTheScreen) {
  const FillPattern hatch{0x92, 0x24, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24};
  SetFillPattern(hatch, 8);
  Bar(3, 5, 20, 30);
  for (int y = 5; y <= 30; ++y)
    for (int x = 3; x <= 20; ++x) {
      // Bit 7 is the leftmost pixel of an 8-pixel cell counted from the screen's origin. At (5,5)
      // the row is 0x24 and the shift is 7 - 5 = 2, which gives 1, so the pixel is 8; at (3,5) the
      // shift is 4, which gives 0.
      bool on = (hatch[static_cast<size_t>(y % 8)] >> (7 - x % 8)) & 1;
      ASSERT_EQ(GetPixel(x, y), on ? 8 : 0) << x << "," << y;
    }
  // Two bars side by side join without a seam: the same pixels as one bar.
  std::vector<uint8_t> whole = Snapshot();
  ClearDevice();
  // The cut falls inside a pattern cell, as 12 % 8 = 4. A pattern restarted at each bar's own
  // corner would show a seam there.
  Bar(3, 5, 11, 30);
  Bar(12, 5, 20, 30);
  EXPECT_EQ(Snapshot(), whole);
}

TEST_F(GraphicsTest, ZeroBitsOfAPatternArePaintedBlack) {
  SetColor(14);
  SetFillStyle(1, 14);
  // The area is first filled with 14, so that zero bits which were merely skipped would show as 14
  // in columns 4 to 7 instead of black.
  Bar(0, 0, 15, 7);
  SetFillPattern({0xf0, 0xf0, 0xf0, 0xf0, 0xf0, 0xf0, 0xf0, 0xf0}, 3);
  Bar(0, 0, 15, 7);
  EXPECT_TRUE(AllPixels(0, 0, 3, 7, 3));
  EXPECT_TRUE(AllPixels(4, 0, 7, 7, 0));
  EXPECT_TRUE(AllPixels(8, 0, 11, 7, 3));
}

TEST_F(GraphicsTest, FillStyleTwelveIsRefused) {
  SetFillPattern({0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55}, 9);
  SetFillStyle(12, 4);
  const GraphicsState& s = CurrentGraphicsState();
  EXPECT_EQ(s.fillStyle, UserFill);
  EXPECT_EQ(s.fillColour, 9);
  SetFillStyle(0, 4);  // the empty fill paints the background
  SetFillStyle(11, 5);
  EXPECT_EQ(CurrentGraphicsState().fillStyle, 11);
}

TEST_F(GraphicsTest, ClearDeviceKeepsColourAndTextStyle) {
  SetColor(5);
  SetTextStyle(SmallFont, HorizDir, 6);
  Bar(0, 0, 639, 479);
  ClearDevice();
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_EQ(CurrentGraphicsState().colour, 5);
  // This also needs the font file to have loaded, since a failed load selects DefaultFont at size
  // 1.
  EXPECT_EQ(CurrentGraphicsState().font, SmallFont);
  EXPECT_EQ(CurrentGraphicsState().charSize, 6);
}

TEST_F(GraphicsTest, BitmapTextSitsAtItsTopLeftPoint) {
  SetColor(2);
  OutTextXY(100, 50, "Hx");
  EXPECT_GT(CountPixels(100, 50, 115, 57, 2), 10);
  // Two 8 by 8 cells span columns 100 to 115 and rows 50 to 57. Equal counts mean that no ink lies
  // outside them.
  EXPECT_EQ(LitPixels(), CountPixels(100, 50, 115, 57, 2));
  EXPECT_GT(CountPixels(100, 50, 100, 57, 2), 0);  // the H's left stem in column 100
  EXPECT_GT(CountPixels(100, 50, 107, 50, 2), 0);  // its top in row 50
  // Size 0 draws as size 1; size 2 draws every pixel as a 2 by 2 block.
  std::vector<uint8_t> one = Snapshot();
  ClearDevice();
  SetTextStyle(DefaultFont, HorizDir, 0);
  OutTextXY(100, 50, "Hx");
  EXPECT_EQ(Snapshot(), one);
  ClearDevice();
  SetTextStyle(DefaultFont, HorizDir, 2);
  OutTextXY(100, 50, "Hx");
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      // The snapshot is row by row, kScreenWidth bytes to a row. Source pixel (3,2) of the text
      // must reappear at (106,54) and (107,55), the opposite corners of its 2 by 2 block.
      uint8_t expected = one[static_cast<size_t>((50 + y) * kScreenWidth + 100 + x)];
      ASSERT_EQ(GetPixel(100 + 2 * x, 50 + 2 * y), expected);
      ASSERT_EQ(GetPixel(101 + 2 * x, 51 + 2 * y), expected);
    }
}

TEST_F(GraphicsTest, StrokedTextStaysRightOfAndBelowItsPoint) {
  struct Case {
    uint8_t font, size;
    int height;  // the text's rows below its point, at most
  } cases[] = {{SmallFont, 5, 16}, {SmallFont, 6, 19}, {ComplexFont, 4, 36}, {ComplexFont, 5, 45}};
  for (const Case& c : cases) {
    ClearDevice();
    SetTextStyle(c.font, HorizDir, c.size);
    // Stops here if the bitmap font stood in, because the height limits below apply to the stroked
    // fonts.
    ASSERT_EQ(CurrentGraphicsState().font, c.font) << "font file not found";
    SetColor(11);
    OutTextXY(200, 100, "Algoritmi jq");
    int width = TextWidth("Algoritmi jq");
    int inside = CountPixels(200, 100, 200 + width, 100 + c.height, 11);
    EXPECT_GT(inside, 50) << int(c.font) << "/" << int(c.size);
    EXPECT_EQ(LitPixels(), inside) << int(c.font) << "/" << int(c.size);
  }
}

TEST_F(GraphicsTest, SmallFontAtSizeSixAveragesAboutNinePixelsACharacter) {
  SetTextStyle(SmallFont, HorizDir, 6);
  const std::string text = "Strategia este urmatoarea: la fiecare pas se plaseaza un element";
  // The text has 64 characters, so the limits accept widths from 532 to 607 pixels.
  double perChar = double(TextWidth(text)) / double(text.size());
  EXPECT_GT(perChar, 8.3);
  EXPECT_LT(perChar, 9.5);
}

// Only the sanitizer build can fail this one: it asserts nothing, and passes unless some
// character's drawing writes outside the framebuffer or reads past a font's tables.
TEST_F(GraphicsTest, EveryByteOfATextIsDrawnOrSkipped) {
  std::string all;
  // Codes from 128 up are negative where char is signed, so a table indexed by the plain char
  // would be read before its start.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  for (uint8_t font : {DefaultFont, SmallFont, ComplexFont}) {
    SetTextStyle(font, HorizDir, 6);
    OutTextXY(-50, 470, all);
    // Starts 767 pixels short of the 16-bit limit, so the advancing x can pass 32767.
    OutTextXY(32000, -32000, all);
  }
  SetTextStyle(DefaultFont, HorizDir, 255);
  OutTextXY(-1000, -1000, all);
  SUCCEED();
}

TEST(GraphicsNotStarted, DrawingEndsTheProgramWithTheLibrarysMessage) {
  Harness h(Harness::Screen::Closed);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitCodeOf(ClearDevice), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "BGI Error: Graphics not initialized (use InitGraph)\n");
}

TEST(GraphicsNotStarted, NoScreenMeansDetectionFails) {
  Harness h(Harness::Screen::Closed);
  // Must be set before InitGraph, which reports the failure by making its driver argument
  // negative.
  h.console.screenAvailable = false;
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, DataDirectory());
  EXPECT_LT(driver, 0);
  EXPECT_FALSE(GraphicsStarted());
}

// The box a presenter takes after each drawing operation is exactly the box around the
// pixels it wrote, however far off the screen the operation reached, and an operation that
// wrote nothing leaves nothing to take.
TEST_F(GraphicsTest, EachOperationMarksTheBoxAroundThePixelsItWrote) {
  // The slanted line moves 20 across in 30 down, so at the last visible row, 9 steps down, it has
  // moved 9 * 20 / 30 = 6, to x = 306. The text's box is that of its ink, smaller than the two
  // cells, which would reach (115,307).
  struct Case {
    const char* name;
    void (*draw)();
    std::optional<ScreenBox> box;
  } cases[] = {
      {"a horizontal line, clipped", [] { Line(-20, 7, 15, 7); }, ScreenBox{0, 7, 15, 7}},
      {"a vertical line", [] { Line(600, 100, 600, 30); }, ScreenBox{600, 30, 600, 100}},
      {"a slanted line off the bottom", [] { Line(300, 470, 320, 500); }, ScreenBox{300, 470, 306, 479}},
      {"a line wholly off the screen", [] { Line(-30, -5, -10, -40); }, std::nullopt},
      {"a bar clipped on the right", [] { Bar(630, 200, 700, 210); }, ScreenBox{630, 200, 639, 210}},
      {"a bar wholly off the screen", [] { Bar(-9, -9, -1, -1); }, std::nullopt},
      {"bitmapped text", [] { OutTextXY(100, 300, "Ab"); }, ScreenBox{100, 300, 113, 306}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDevice();
    ScreenBox taken;
    // Discards what earlier drawing and clearing left marked, so that the second take reports
    // c.draw alone.
    TheFramebuffer().TakeDirtyBox(taken);
    SetColor(14);
    SetFillStyle(1, 14);
    c.draw();
    // Finds the expected box independently, from the pixels themselves. This works because the
    // screen was cleared and 14 is not black; with nothing lit it stays empty, matching nullopt.
    std::optional<ScreenBox> lit;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        if (GetPixel(x, y) == 0) continue;
        if (!lit) lit = ScreenBox{x, y, x, y};
        lit->x1 = std::min(lit->x1, x), lit->y1 = std::min(lit->y1, y);
        lit->x2 = std::max(lit->x2, x), lit->y2 = std::max(lit->y2, y);
      }
    EXPECT_EQ(lit, c.box);
    const bool marked = TheFramebuffer().TakeDirtyBox(taken);
    ASSERT_EQ(marked, c.box.has_value());
    if (marked) {
      EXPECT_EQ(taken, *c.box);
    }
  }
}

}  // namespace
