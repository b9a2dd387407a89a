// The menu's key loop and its levels.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_menu.h"
#include "app/menu_painting.h"
#include "app/menu_table.h"
#include "app/program.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"

namespace {

int RowY(int item) { return 138 + 13 * (item - 1); }

// The highlight as the menu's session and the screen show it.
void ExpectHighlighted(const MenuSession& session, int item) {
  EXPECT_EQ(session.currentItem, item);
  EXPECT_EQ(ItemLabelPoint(item).x, 285);
  EXPECT_EQ(ItemLabelPoint(item).y, RowY(item));
  EXPECT_EQ(session.statusText, MenuText(MenuItemAt(item).description));
  for (int row = 1; row <= 10; ++row) {
    uint8_t expected = row == item ? 0 : 9;  // the bar's left columns, clear of the label
    EXPECT_TRUE(AllPixels(283, RowY(row) + 3, 284, RowY(row) + 15, expected)) << "row " << row;
  }
}

std::vector<uint8_t> FreshMenu() {
  Harness h;
  h.console.Type("\x1b");
  MainMenu().Run();
  return Snapshot();
}

}  // namespace

TEST(MenuKeys, ArrowsAndCapitalsMoveWithWrapAround) {
  struct Case {
    const char* name;
    std::vector<Keystroke> keys;
    int item;
  };
  const Keystroke down{'P', 0}, up{'H', 0}, arrowDown{0, kScanDown}, arrowUp{0, kScanUp};
  const Case cases[] = {
      {"P", {down}, 2},
      {"PP", {down, down}, 3},
      {"H on item 1 wraps to 10", {up}, 10},
      {"HH", {up, up}, 9},
      {"nine downs", std::vector<Keystroke>(9, down), 10},
      {"down on item 10 wraps to 1", std::vector<Keystroke>(10, down), 1},
      {"up on item 10 after a wrap", {up, up, down}, 10},
      {"the down arrow: its 0 is ignored", {arrowDown}, 2},
      {"the up arrow", {arrowUp}, 10},
      {"arrows and letters mixed", {arrowDown, down, arrowUp, arrowDown, arrowDown}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    for (Keystroke k : c.keys) h.console.TypeKeystroke(k);
    h.console.Type("\x1b");
    MainMenu menu;
    menu.Run();
    ExpectHighlighted(menu.session, c.item);
    EXPECT_EQ(menu.session.lastKey, kKeyEsc);
  }
}

TEST(MenuKeys, OtherCodesRepaintNothing) {
  Harness h;
  uint64_t painted = 0;
  std::vector<uint8_t> screen;
  h.console.onKeyWait = [&] {
    if (screen.empty()) {
      screen = Snapshot();
      painted = FramebufferVersion();
    }
  };
  // Lower-case letters, the other letters the arrows' scan codes lie next to, a space, a
  // control code, and extended keys other than up and down and right, which opens "Alte
  // metode" (left, Home, F1); "K" and "M" are the sideways arrows' scan codes as letters.
  h.console.Type("phPHph");  // down and up again: a repaint that ends where it began
  h.console.Type("ph ax\x01\t\b");
  for (char c : std::string_view("GKMQ")) h.console.Type(std::string(1, c));
  for (uint8_t scan : std::initializer_list<uint8_t>{75, 71, 59, 81, 73}) h.console.TypeExtended(scan);
  h.console.Type("\x1b");
  MainMenu menu;
  menu.Run();
  ExpectHighlighted(menu.session, 1);
  EXPECT_EQ(Snapshot(), screen);

  Harness quiet;
  uint64_t before = 0;
  quiet.console.onKeyWait = [&] {
    if (before == 0) before = FramebufferVersion();
  };
  quiet.console.Type("ph ax\x01\t\bGKMQ");
  for (uint8_t scan : std::initializer_list<uint8_t>{75, 71, 59}) quiet.console.TypeExtended(scan);
  quiet.console.Type("\x1b");
  MainMenu().Run();
  EXPECT_EQ(FramebufferVersion(), before) << "not even a redraw";
}

TEST(MenuKeys, EveryItemRunOpensAFreshLevelWithItemOneHighlighted) {
  const std::vector<uint8_t> fresh = FreshMenu();
  for (int item = 1; item <= 10; ++item) {
    SCOPED_TRACE(item);
    Harness h;
    MenuDriver user(h);
    user.Type("PP");  // a highlight moved away first ...
    user.Type("HH");
    user.Run(item);
    user.Type("\x1b");
    MainMenu menu;
    menu.Run();
    EXPECT_EQ(h.console.KeysLeft(), 0u);
    ExpectHighlighted(menu.session, 1);  // ... and back at item 1 on the new level
    EXPECT_EQ(Snapshot(), fresh);
  }
}

TEST(MenuKeys, CodeLeftByAScreenMovesTheNewLevelAtOnce) {
  struct Case {
    uint8_t scan;
    int item;
  };
  for (Case c : {Case{kScanUp, 10}, Case{kScanDown, 2}}) {
    SCOPED_TRACE(c.scan);
    Harness h;
    h.console.Type("H\r");           // "Despre"
    h.console.TypeExtended(c.scan);  // its 0 leaves the information screen
    h.console.Type("\x1b");
    MainMenu menu;
    menu.Run();
    EXPECT_EQ(h.console.KeysLeft(), 0u);
    ExpectHighlighted(menu.session, c.item);
  }
}

TEST(MenuKeys, EscOnTheInformationScreenOnlyReturnsToTheMenu) {
  Harness h;
  h.console.Type("H\r\x1b");  // the information screen takes this Esc ...
  h.console.Type("\x1b");     // ... and the menu this one
  MainMenu menu;
  menu.Run();
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  ExpectHighlighted(menu.session, 1);
}

TEST(MenuKeys, OneEscAfterSeveralItemsEndsTheProgramWithCodeZero) {
  Harness h(Harness::Screen::Closed);
  MenuDriver user(h);
  for (int item : {4, 10, 2, 9, 3, 1, 10}) user.Run(item);
  user.Type("P");
  user.Type("\x1b");
  EXPECT_EQ(ExitCodeOf(RunProgram), 0);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  EXPECT_FALSE(GraphicsStarted());
}

TEST(MenuKeys, AThousandItemRunsTakeNoMoreStackThanOne) {
  Harness h;
  constexpr int kRuns = 1000;
  std::vector<const void*> levelFrames;
  int waits = 0;
  h.console.onKeyWait = [&] {
    // Every wait is reached through the same calls from the menu's loop, so at the first
    // wait of each level the frame lies at one address, unless the levels nest.
    if (waits % 3 == 0) levelFrames.push_back(__builtin_frame_address(0));
    h.console.Type(waits / 3 == kRuns ? "\x1b"
                                      : std::string_view("H\rx").substr(static_cast<size_t>(waits % 3), 1));
    ++waits;
  };
  MainMenu menu;
  menu.Run();
  ASSERT_EQ(levelFrames.size(), static_cast<size_t>(kRuns + 1));
  for (size_t level = 1; level < levelFrames.size(); ++level)
    ASSERT_EQ(levelFrames[level], levelFrames[0]) << "level " << level;
  ExpectHighlighted(menu.session, 1);
}
