// The menu screen by its pixels.
#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "tests/app/screen_rules.h"
#include "tests/harness/harness.h"

namespace {

constexpr int kBarLeft = 283, kBarRight = 375;

// Runs the menu over `keys` and stops it with Esc; the screen stays as the menu left it.
// Returns the item the menu had highlighted.
int ShowMenuAfter(Harness& h, std::string_view keys) {
  h.console.Type(keys);
  h.console.Type("\x1b");
  MainMenu menu;
  menu.Run();
  return menu.session.currentItem;
}

bool OnlyColours(int x1, int y1, int x2, int y2, std::initializer_list<uint8_t> colours) {
  int n = 0;
  for (uint8_t c : colours) n += CountPixels(x1, y1, x2, y2, c);
  return n == (x2 - x1 + 1) * (y2 - y1 + 1);
}

// True when every pixel of the rows is the background hatch or one of the status colours.
bool HatchOrStatusText(int y1, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      uint8_t c = GetPixel(x, y);
      if (c != BackgroundAt(x, y) && c != 14 && c != 6) return false;
    }
  return true;
}

}  // namespace

TEST(MenuScreen, BackgroundShadowPanelAndFrame) {
  Harness h;
  ShowMenuAfter(h, "");
  SaveScreen("menu");

  // The hatch everywhere around the title, the frame and the status line.
  for (auto [x1, y1, x2, y2] : {std::array{0, 0, 639, 40}, std::array{0, 330, 639, 479},
                                std::array{0, 0, 70, 479}, std::array{580, 0, 639, 479}}) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) ASSERT_EQ(GetPixel(x, y), BackgroundAt(x, y)) << x << "," << y;
  }
  // The shadow, ten pixels right of and below the panel.
  EXPECT_TRUE(AllPixels(453, 138, 462, 292, 0));
  EXPECT_TRUE(AllPixels(210, 283, 462, 292, 0));
  EXPECT_EQ(GetPixel(209, 290), BackgroundAt(209, 290));
  EXPECT_EQ(GetPixel(455, 137), BackgroundAt(455, 137));
  // The light grey panel between the outer and the inner frame.
  EXPECT_TRUE(AllPixels(201, 129, 451, 133, 7));
  EXPECT_TRUE(AllPixels(201, 277, 451, 281, 7));
  EXPECT_TRUE(AllPixels(201, 129, 205, 281, 7));
  EXPECT_TRUE(AllPixels(447, 129, 451, 281, 7));
  // Outer frame: lit on top and right, shaded left and below (those drawn last win the corners).
  EXPECT_TRUE(AllPixels(201, 128, 452, 128, 15));
  EXPECT_TRUE(AllPixels(452, 128, 452, 281, 15));
  EXPECT_TRUE(AllPixels(200, 128, 200, 282, 8));
  EXPECT_TRUE(AllPixels(200, 282, 452, 282, 8));
  // Inner frame: the other way round, so the field looks sunk.
  EXPECT_TRUE(AllPixels(206, 135, 206, 276, 15));
  EXPECT_TRUE(AllPixels(206, 276, 445, 276, 15));
  EXPECT_TRUE(AllPixels(206, 134, 446, 134, 8));
  EXPECT_TRUE(AllPixels(446, 134, 446, 276, 8));
  // The light blue field, clear of the item column.
  EXPECT_TRUE(AllPixels(207, 135, 282, 275, 9));
  EXPECT_TRUE(AllPixels(376, 135, 445, 275, 9));
  EXPECT_TRUE(AllPixels(207, 273, 445, 275, 9));  // below the descender of "Despre"
}

TEST(MenuScreen, ItemsPlainAndHighlighted) {
  Harness h;
  ShowMenuAfter(h, "");
  // Item 1's black bar with its yellow label; the label keeps inside the bar.
  EXPECT_TRUE(OnlyColours(kBarLeft, 141, kBarRight, 153, {0, 14}));
  EXPECT_GT(CountPixels(kBarLeft, 141, kBarRight, 153, 14), 100);
  EXPECT_EQ(CountPixels(kBarLeft, 135, kBarRight, 140, 14), 0);
  PixelSet yellowLabel = PixelsOf(kBarLeft, 135, kBarRight, 160, 14);
  // The other nine on the field, black under light cyan.
  EXPECT_TRUE(OnlyColours(kBarLeft, 154, kBarRight, 275, {9, 0, 11}));
  for (int item = 2; item <= 10; ++item) {
    int y = 138 + 13 * (item - 1);
    EXPECT_GT(CountPixels(kBarLeft, y, kBarRight, y + 15, 11), 50) << item;
  }

  // Moving on turns item 1 plain: its label keeps its shape, now light cyan on the field.
  Harness again;
  ShowMenuAfter(again, "P");
  EXPECT_EQ(PixelsOf(kBarLeft, 135, kBarRight, 153, 11), yellowLabel);
  EXPECT_TRUE(OnlyColours(kBarLeft, 135, kBarRight, 153, {9, 0, 11}));
  EXPECT_TRUE(OnlyColours(kBarLeft, 154, kBarRight, 166, {0, 14}));
  SaveScreen("menu_item2");
}

TEST(MenuScreen, TitleStackedInSixLayers) {
  // The title's shape, written once.
  PixelSet shape;
  {
    Harness h;
    SetTextStyle(ComplexFont, HorizDir, 5);
    SetColor(15);
    OutTextXY(0, 0, "Algoritmi de sortare");
    shape = PixelsOf(0, 0, kScreenWidth - 1, kScreenHeight - 1, 15);
  }
  Harness h;
  ShowMenuAfter(h, "");
  PixelSet topRight = Shifted(shape, 85, 45);
  for (auto p : Shifted(shape, 86, 46)) topRight.insert(p);
  PixelSet body;
  for (int x = 81; x <= 84; ++x)
    for (auto s : {Shifted(shape, x, 45), Shifted(shape, x + 1, 46)})
      for (auto p : s)
        if (!topRight.count(p)) body.insert(p);
  PixelSet left;
  for (auto s : {Shifted(shape, 80, 45), Shifted(shape, 81, 46)})
    for (auto p : s)
      if (!topRight.count(p) && !body.count(p)) left.insert(p);
  ASSERT_FALSE(body.empty());
  ASSERT_FALSE(left.empty());
  for (auto [x, y] : topRight) ASSERT_EQ(GetPixel(x, y), 8) << x << "," << y;
  for (auto [x, y] : body) ASSERT_EQ(GetPixel(x, y), 0) << x << "," << y;
  for (auto [x, y] : left) ASSERT_EQ(GetPixel(x, y), 8) << x << "," << y;
}

TEST(MenuScreen, StatusLineCentredOnTheHatch) {
  struct Case {
    std::string_view keys;
    int item;
    int textX;    // 320 - 9 * (length div 2)
    int bearing;  // the first letter's ink starts this far right of the pen
  };
  const Case cases[] = {{"", 1, 185, 2},
                        {"P", 2, 221, 1},
                        {"PPPPPPPP", 9, 149, 2},
                        {"H", 10, 167, 2},
                        {"PPPPPPPPPP", 1, 185, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Harness h;
    const int highlighted = ShowMenuAfter(h, c.keys);
    if (c.item == 9) SaveScreen("menu_item9");
    EXPECT_EQ(highlighted, c.item);
    // Yellow from the pen's point, the brown copy on top one further right and one lower.
    EXPECT_EQ(LeftmostOf(0, 283, 639, 479, 14), c.textX + c.bearing);
    EXPECT_EQ(LeftmostOf(0, 283, 639, 479, 6), c.textX + c.bearing + 1);
    EXPECT_TRUE(HatchOrStatusText(293, 479)) << "the strip joins the background without a seam";
    // The text keeps inside the strip that the next arrow key repaints.
    EXPECT_EQ(CountPixels(0, 283, 639, 294, 14) + CountPixels(0, 321, 639, 479, 14), 0);
    EXPECT_EQ(CountPixels(0, 283, 639, 295, 6) + CountPixels(0, 321, 639, 479, 6), 0);
  }
}
