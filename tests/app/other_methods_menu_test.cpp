// "Alte metode": opened from the main menu by the Right arrow, read as the main menu is, and
// left by Esc or the Left arrow for the main menu on the item it had.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "app/menu_painting.h"
#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "chart/lesson.h"
#include "demos/lessons.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/harness.h"

namespace {

constexpr Keystroke kRight{0, kScanRight}, kLeft{0, kScanLeft}, kDown{0, kScanDown}, kUp{0, kScanUp};
constexpr Keystroke kEsc{kKeyEsc, 0};
constexpr Keystroke Letter(char c) { return Keystroke{static_cast<uint8_t>(c), 0}; }

int RowY(int item) { return 138 + 13 * (item - 1); }

// What the menu shows once the keys are read: which menu, its highlight and status line.
struct Shown {
  bool other = false;
  int item = 0;
  std::string status;
  bool barOnlyOnItem = false;
};

// The keys, then an Esc: the main menu ends at it, "Alte metode" goes back to the main menu,
// which then waits for a key the script no longer holds.
struct Outcome {
  Shown shown;
  bool ended = false;
};

Outcome RunMenu(const std::vector<Keystroke>& keys) {
  Harness h;
  for (const Keystroke& key : keys) h.console.TypeKeystroke(key);
  h.console.TypeKeystroke(kEsc);
  Outcome outcome;
  MainMenu menu;
  h.console.onKeyWait = [&] {
    if (h.console.KeysLeft() != 1 || outcome.shown.item != 0) return;
    const MenuSession& s = menu.session;
    outcome.shown = {s.page == &OtherMethodsPage(), s.currentItem, s.statusText, true};
    const int rows = s.page->ItemCount();
    for (int row = 1; row <= 10; ++row) {
      // The bar's left columns, clear of the label: black on the highlight, light blue on
      // every other row, those under the last item too.
      const uint8_t expected = row == s.currentItem ? 0 : 9;
      if (!AllPixels(283, RowY(row) + 3, 284, RowY(row) + 15, expected)) outcome.shown.barOnlyOnItem = false;
    }
    if (rows < 10 && !AllPixels(285, RowY(rows + 1) + 3, 375, RowY(10) + 15, 9))
      outcome.shown.barOnlyOnItem = false;
  };
  try {
    menu.Run();
    outcome.ended = true;
  } catch (const KeyScriptEnded&) {
  }
  return outcome;
}

}  // namespace

TEST(OtherMethodsMenu, RightOpensItLeftAndEscGoBackToTheItemTheMainMenuHad) {
  const std::string kQuick = "Sortare rapida (QuickSort), metoda divide et impera";
  const std::string kMergeSort = "Sortare prin interclasare (MergeSort), metoda divide et impera";
  const std::string kMerge = "Interclasarea a doi vectori ordonati crescator";
  const std::string kSearch = "Cautare secventiala a unui element in vector";
  struct Case {
    std::string_view what;
    std::vector<Keystroke> keys;
    Shown shown;
  };
  const Case cases[] = {
      {"Right opens it on its first item", {kRight}, {true, 1, kQuick, true}},
      {"down, its status line whole past 50 characters", {kRight, kDown}, {true, 2, kMergeSort, true}},
      {"P and H as in the main menu", {kRight, Letter('P'), Letter('P')}, {true, 3, kMerge, true}},
      {"up from the first wraps to the last", {kRight, kUp}, {true, 4, kSearch, true}},
      {"down from the last wraps to the first",
       {kRight, kDown, kDown, kDown, kDown},
       {true, 1, kQuick, true}},
      {"Right there does nothing", {kRight, kDown, kRight}, {true, 2, kMergeSort, true}},
      {"K, the Left arrow's code as a letter, does nothing", {kRight, Letter('K')}, {true, 1, kQuick, true}},
      {"Left goes back on the item the main menu had",
       {kDown, kDown, kRight, kDown, kLeft},
       {false, 3, "Sortare prin interschimbare", true}},
      {"and so does Esc", {kUp, kRight, kUp, kEsc}, {false, 10, "Informatii despre program si autor", true}},
      {"M, the Right arrow's code as a letter, opens nothing",
       {kDown, Letter('M')},
       {false, 2, "Afisare elemente vector", true}},
      {"Left at the main menu does nothing", {kLeft, kDown}, {false, 2, "Afisare elemente vector", true}},
      {"opened again after going back, on its first item",
       {kRight, kDown, kLeft, kRight},
       {true, 1, kQuick, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = RunMenu(c.keys);
    EXPECT_EQ(outcome.shown.other, c.shown.other);
    EXPECT_EQ(outcome.shown.item, c.shown.item);
    EXPECT_EQ(outcome.shown.status, c.shown.status);
    EXPECT_TRUE(outcome.shown.barOnlyOnItem);
    // Esc ends the program only from the main menu.
    EXPECT_EQ(outcome.ended, !c.shown.other);
  }
}

// Beside the picture, "Alte metode" previews its highlighted method's lesson as the main menu
// does, the keys on a row with none; back at the main menu, that menu's item's again.
TEST(OtherMethodsMenu, PreviewsTheHighlightedMethodsLesson) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  // From the main menu's third item: Right, down through every row and round to the first,
  // then Left, and Esc to end.
  const std::vector<Keystroke> keys = {kDown, kDown, kRight, kDown, kDown, kDown, kDown, kLeft, kEsc};
  std::vector<LessonView> views;
  h.console.onKeyWait = [&] {
    views.push_back(lesson.View());
    if (views.size() <= keys.size()) h.console.TypeKeystroke(keys[views.size() - 1]);
  };
  MainMenu().Run();
  ASSERT_EQ(views.size(), keys.size());
  const auto titleOf = [](const LessonScript* script) { return script ? std::string(script->title) : ""; };
  std::vector<std::string> expected = {"", "", titleOf(MainMenuPage().ItemAt(3).lesson)};
  for (int item : {1, 2, 3, 4, 1}) expected.push_back(titleOf(OtherMethodsPage().ItemAt(item).lesson));
  expected.push_back(titleOf(MainMenuPage().ItemAt(3).lesson));
  std::vector<std::string> previewed;
  for (const LessonView& view : views) {
    EXPECT_FALSE(view.active);
    EXPECT_EQ(view.preview, !view.title.empty());
    previewed.push_back(view.title);
  }
  EXPECT_EQ(previewed, expected);
  EXPECT_EQ(expected[3], kQuickLesson.title);
  EXPECT_EQ(expected[6], kSequentialSearchLesson.title);
}

// A screen that reads one code of an arrow ("press any key", the information screen) leaves
// its scan code to the menu: up and down move the highlight there as they always have, but a
// sideways arrow pressed to leave the screen (as one steps through an animation by the
// arrows) neither opens nor leaves "Alte metode".
TEST(OtherMethodsMenu, ASidewaysArrowHalfReadByAScreenMovesNoMenu) {
  struct Case {
    const char* what;
    std::vector<Keystroke> keys;  // the information screen's key among them
    bool other;
    int item;
  };
  const Case cases[] = {
      {"Right leaving the information screen", {kUp, Letter('\r'), kRight}, false, 1},
      {"Down leaving it moves the highlight, as it always has", {kUp, Letter('\r'), kDown}, false, 2},
      {"Left leaving a method of Alte metode",
       {kRight, kUp, Letter('\r'), Letter('5'), Letter('\r'), kLeft},
       true,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    for (const Keystroke& key : c.keys) h.console.TypeKeystroke(key);
    MainMenu menu;
    EXPECT_THROW(menu.Run(), KeyScriptEnded);
    EXPECT_EQ(menu.session.page == &OtherMethodsPage(), c.other);
    EXPECT_EQ(menu.session.currentItem, c.item);
  }
}
