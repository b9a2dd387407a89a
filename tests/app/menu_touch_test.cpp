// A tap on the menu's picture: the item under it, the arrow presses that reach it, and the
// menu's word that it waits for its next key.
#include "app/menu_touch.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "tests/harness/harness.h"

namespace {

TEST(MenuTouch, TheItemUnderAPoint) {
  struct Case {
    int x, y;
    std::optional<int> item;
    int items = 10;  // the main menu's, unless "Alte metode"'s 4
  };
  const Case cases[] = {
      {300, 138 + 9, 1},  // the middle of the first label
      {300, 138 + 13 * 4 + 9, 5},
      {300, 138 + 13 * 9 + 9, 10},
      {207, 135, 1},  // the field's corners: the margins belong to the end rows
      {445, 275, 10},
      {330, 138 + 13 * 3 + 2, 4},  // a row begins two pixels above its highlight bar
      {330, 138 + 13 * 3 + 1, 3},
      {206, 200, std::nullopt},  // the frame and everything outside the field
      {446, 200, std::nullopt},
      {300, 134, std::nullopt},
      {300, 276, std::nullopt},
      {-5, -5, std::nullopt},
      {100000, 100000, std::nullopt},
      // "Alte metode": its four rows, and all of the field below the last one its fourth.
      {300, 138 + 13 * 3 + 9, 4, 4},
      {300, 138 + 13 * 2 + 9, 3, 4},
      {300, 138 + 13 * 6 + 9, 4, 4},
      {445, 275, 4, 4},
      {300, 276, std::nullopt, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " of " << c.items);
    EXPECT_EQ(MenuItemAtPoint(c.x, c.y, c.items), c.item);
  }
}

TEST(MenuTouch, PressesTheShorterWayRound) {
  struct Case {
    int from, to, steps;
    int items = 10;
  };
  const Case cases[] = {{1, 1, 0},    {1, 3, 2},    {3, 1, -2},   {1, 10, -1},  {10, 1, 1},
                        {1, 6, 5},    {6, 1, 5},    {2, 8, -4},   {9, 2, 3},    {1, 4, -1, 4},
                        {4, 1, 1, 4}, {1, 3, 2, 4}, {3, 1, 2, 4}, {2, 3, 1, 4}, {1, 1, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(MenuStepsBetween(c.from, c.to, c.items), c.steps)
        << c.from << " to " << c.to << " of " << c.items;
}

// The taps' presses, given to the real menu, leave the tapped item highlighted.
TEST(MenuTouch, ThePressesReachTheItem) {
  for (int from : {1, 4, 10}) {
    for (int to = 1; to <= 10; ++to) {
      Harness h;
      for (int i = 1; i < from; ++i) h.console.TypeKeystroke(Keystroke{0, kScanDown});
      const int steps = MenuStepsBetween(from, to);
      for (int i = 0; i < (steps < 0 ? -steps : steps); ++i)
        h.console.TypeKeystroke(Keystroke{0, steps < 0 ? kScanUp : kScanDown});
      h.console.Type("\x1b");
      MainMenu menu;
      menu.Run();
      EXPECT_EQ(menu.session.currentItem, to) << "from " << from;
    }
  }
}

TEST(MenuTouch, TheMenuSaysWhenItWaitsForItsKey) {
  Harness h;
  std::vector<bool> seen;
  MainMenu menu;
  h.console.onKeyWait = [&] {
    seen.push_back(RunningMenuSession() == &menu.session && menu.session.readsKeys);
  };
  h.console.Type("P\r \x1b");  // "Afisare", its "press any key", then the menu's Esc
  menu.Run();
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, true}));
  EXPECT_FALSE(menu.session.readsKeys);
}

}  // namespace
