// The lesson panel at the menu: while a method's item is highlighted it previews that
// method's code and cost (no counts, no running line), on every other item and on the
// screens the items open it lists the keys, and the menu's picture is the same with a lesson
// listening as without.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/menu_table.h"
#include "chart/lesson.h"
#include "demos/lessons.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/harness.h"
#include "tests/harness/lesson_recording.h"

namespace {

// The lesson and the screen at each of the menu's key waits, the highlight moved down once
// after each, through every item and back to the first.
struct MenuWalk {
  std::vector<LessonView> views;
  std::vector<std::vector<uint8_t>> screens;
};

MenuWalk WalkDown(bool withLesson) {
  Harness h;
  Lesson lesson;
  std::optional<LessonListening> listening;
  if (withLesson) listening.emplace(lesson);
  MenuWalk walk;
  h.console.onKeyWait = [&] {
    walk.views.push_back(lesson.View());
    walk.screens.push_back(Snapshot());
    h.console.Type(walk.views.size() <= kMenuItems ? "P" : "\x1b");
  };
  MainMenu().Run();
  return walk;
}

TEST(MenuLessonPreview, TheHighlightedMethodsCodeAndCostElseTheKeys) {
  const LessonScript* const methods[kMenuItems] = {
      nullptr,
      nullptr,
      &kInterchangeLesson,
      &kBubbleLesson,
      &kCountingLesson,
      &kDirectInsertionLesson,
      &kDirectSelectionLesson,
      &kBinaryInsertionLesson,
      &kBinarySearchLesson,
      nullptr,
  };
  const MenuWalk walk = WalkDown(true);
  ASSERT_EQ(walk.views.size(), kMenuItems + 1u);
  for (int item = 1; item <= kMenuItems + 1; ++item) {
    const LessonScript* script = methods[(item - 1) % kMenuItems];
    const LessonView& view = walk.views[static_cast<size_t>(item - 1)];
    SCOPED_TRACE("item " + std::to_string(item));
    EXPECT_FALSE(view.active);
    if (script == nullptr) {
      EXPECT_EQ(view, LessonView{}) << "the keys";
      continue;
    }
    EXPECT_TRUE(view.preview);
    EXPECT_EQ(view.title, script->title);
    EXPECT_EQ(view.listing, std::vector<std::string>(script->listing.begin(), script->listing.end()));
    EXPECT_EQ(view.pseudocode,
              std::vector<std::string>(script->pseudocode.begin(), script->pseudocode.end()));
    EXPECT_FALSE(view.pseudocode.empty());
    EXPECT_EQ(view.runningLine, 0);
    EXPECT_EQ(view.pseudocodeLine, 0);
    EXPECT_EQ(view.counts, "");
    EXPECT_EQ(view.sentence, "");
    EXPECT_TRUE(view.values.empty());
    ASSERT_EQ(view.cost.size(), script->cost.size() + 1);
    EXPECT_EQ(view.cost[0], "Costul:");
  }
  // The bubble sort's cost as formulas: there is no n yet.
  EXPECT_EQ(walk.views[3].cost[1],
            "cel mai bun caz (vector sortat), O(n): comparații n − 1, interschimbări 0");
  EXPECT_EQ(walk.screens, WalkDown(false).screens) << "the menu's picture knows nothing of the panel";
}

// Enter on a method's item: its screens show the keys until its demonstration opens its own
// lesson, and after it the menu previews again from item 1 (the keys).
TEST(MenuLessonPreview, TheItemsScreensShowTheKeysAndTheDemonstrationItsLesson) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  MenuDriver menu(h);
  menu.Run(9);  // the binary search: a value is asked for first
  std::vector<LessonView> atScreenKeys;
  h.console.onKeyWait = [&, driver = h.console.onKeyWait] {
    if (!MenuShowing()) atScreenKeys.push_back(lesson.View());
    driver();
  };
  menu.Type("\x1b");
  MainMenu().Run();
  ASSERT_GE(atScreenKeys.size(), 2u);
  EXPECT_EQ(atScreenKeys.front(), LessonView{}) << "the value's entry: the keys";
  EXPECT_TRUE(atScreenKeys.back().active) << "the search's closing prompt: its lesson";
  EXPECT_EQ(atScreenKeys.back().title, kBinarySearchLesson.title);
  EXPECT_TRUE(atScreenKeys.back().finished);
  // The preview of item 9 came before the search's lesson opened, and the keys after it.
  bool previewed = false;
  for (const LessonView& view : display.views)
    previewed = previewed || (view.preview && view.title == kBinarySearchLesson.title);
  EXPECT_TRUE(previewed);
  EXPECT_FALSE(display.views.back().active);
  EXPECT_FALSE(display.views.back().preview);
}

}  // namespace
