// Every method compared on one vector: its lines, each column's least marked; the table at
// the end of a demonstration, of the vector it ran on at the pace in force; and 6 at the
// menu, which shows it in the panel until the highlight moves.

#include "app/method_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "chart/lesson.h"
#include "demos/demos.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/harness.h"
#include "tests/harness/lesson_recording.h"

namespace {

constexpr CountedNoun kExchanges{"interschimbare", "interschimbări"};
constexpr CountedNoun kShifts{"deplasare", "deplasări"};

TEST(MethodComparison, EachColumnsLeastIsMarkedTiesIncluded) {
  PauseSpeed x2;
  x2.Faster();
  const std::vector<MethodCounts> counts = {
      {"Bule", nullptr, 3, 2, kExchanges, 4'200'000},
      {"Numarare", nullptr, 3, 0, {}, 6'850'000},
      {"InsertieDir", nullptr, 20, 1, kShifts, 4'200'000},
  };
  const std::string nb = "\u00a0";
  EXPECT_EQ(ComparisonLines(counts, x2), (std::vector<std::string>{
                                             "Toate metodele pe acest vector (viteza x2):",
                                             "Bule: 3" + nb + "comparații" + nb + "★, 2" + nb +
                                                 "interschimbări, 4,2" + nb + "s" + nb + "★",
                                             "Numarare: 3" + nb + "comparații" + nb + "★, 6,8" + nb + "s",
                                             "InsertieDir: 20" + nb + "de" + nb + "comparații, 1" + nb +
                                                 "deplasare" + nb + "★, 4,2" + nb + "s" + nb + "★",
                                         }));
}

TEST(MethodComparison, TheMenusSortingMethodsAreComparedInItsOrder) {
  std::vector<std::string> labels;
  for (const ComparedMethod& method : ComparedMethods()) labels.emplace_back(method.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Interschimb", "Bule", "Numarare", "InsertieDir", "SelectieDir",
                                              "InsertieBin", "QuickSort", "MergeSort", "Interclasare"}));
}

// The end of a demonstration shows the comparison of its own vector, at the pace in force;
// the views before the end show none.
TEST(MethodComparison, TheEndOfADemonstrationShowsEveryMethodOnItsVectorAtThePace) {
  for (int halvings : {0, -2}) {
    SCOPED_TRACE(halvings);
    const WorkingVector vector = WorkingVectorOf({40, 10, 30, 20});
    PauseSpeed speed;
    speed.SetHalvings(halvings);
    std::vector<std::string> expected;
    {
      Harness h;
      expected = ComparisonLines(CountEveryMethod(vector, speed), speed);
    }
    Harness h;
    h.console.UseStartingControls({halvings, false, false});
    Lesson lesson;
    const LessonListening listening(lesson);
    RecordLessonViews display;
    h.console.Type(" ");
    ElementBuffer copy;
    RunDemonstrationBracket(BubbleSortDemo, vector, copy, "Bule");
    ASSERT_GE(display.views.size(), 3u);
    size_t finished = 0;
    for (const LessonView& view : display.views) {
      if (view.finished && view.active) {
        ++finished;
        EXPECT_EQ(view.comparison, expected);
      } else if (view.active) {
        EXPECT_TRUE(view.comparison.empty());
      }
    }
    EXPECT_GE(finished, 1u);
    EXPECT_EQ(expected.size(), ComparedMethods().size() + 1);
  }
}

// 6 at the menu: every method on the working vector in the panel, until the highlight moves.
TEST(MethodComparison, SixAtTheMenuShowsEveryMethodUntilTheHighlightMoves) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  MainMenu menu;
  std::vector<LessonView> atWaits;
  h.console.onKeyWait = [&] {
    atWaits.push_back(display.views.empty() ? LessonView{} : display.views.back());
  };
  // Three values typed, 6, then Down.
  h.console.Type("\r3\r40\r10\r30\r6P\x1b");
  menu.Run();
  ASSERT_GE(atWaits.size(), 3u);
  const LessonView& compared = atWaits[atWaits.size() - 2];
  EXPECT_TRUE(compared.preview);
  EXPECT_EQ(compared.title, "Metodele comparate");
  EXPECT_TRUE(compared.listing.empty());
  std::vector<std::string> expected;
  {
    Harness again;
    expected = ComparisonLines(CountEveryMethod(menu.session.vector, PauseSpeed{}), PauseSpeed{});
  }
  EXPECT_EQ(compared.comparison, expected);
  // Down: Afisare, which previews no method, and shows no comparison.
  EXPECT_TRUE(atWaits.back().comparison.empty());
}

}  // namespace
