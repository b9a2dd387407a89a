// E at the menu runs the highlighted method as an exercise: bubble sort of 3 1 2 answered
// right by the arrows, Space and D and N scores every question, its summary stands at the
// closing prompt, where Home and End reach its moves again without asking them twice, and the
// menu after it shows no score. On an item that runs no method, E does nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_session.h"
#include "app/other_methods_table.h"
#include "app/program.h"
#include "platform/console/console_event.h"
#include "platform/keys/hid_usages.h"
#include "tests/harness/console_events.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"

namespace {

constexpr uint8_t kRight = 77;

struct Seen {
  std::vector<std::vector<std::string>> boxes;  // the exercise's box at each key wait
  std::vector<std::string> results;             // the result's line there
  std::vector<int> highlighted;                 // the menu's item there; 0 off the menu
  std::vector<bool> otherMethods;               // the menu there is "Alte metode"
  std::vector<bool> scoreShown;
  int frozen = 0;
};

// The program on 3 1 2: `keys`, then Esc at the menu, recording every key wait.
Seen RunOn312(TestConsole& console, const std::function<void(TestConsole&, int)>& atWait) {
  Seen seen;
  int wait = 0;
  console.onKeyWait = [&] {
    seen.boxes.push_back(console.Display().exercise.lines);
    seen.results.push_back(console.Display().exercise.result);
    seen.scoreShown.push_back(console.Display().exercise.active);
    const MenuSession* menu = RunningMenuSession();
    seen.highlighted.push_back(menu && menu->readsKeys ? menu->currentItem : 0);
    seen.otherMethods.push_back(menu && menu->readsKeys && menu->page == &OtherMethodsPage());
    atWait(console, wait++);
  };
  console.onFrozen = [&] { ++seen.frozen; };
  EXPECT_EQ(ExitCodeOf([] { RunProgramStartingWith({3, 1, 2}); }), 0);
  return seen;
}

// Bubble sort of 3 1 2: the pair (1, 2), exchanged; (2, 3), exchanged; (1, 2), kept.
void AnswerRightByMarker(TestConsole& console) {
  console.Type(" ");
  console.TypeExtended(kRight);
  console.Type(" d");
  console.TypeExtended(kRight);
  console.Type(" ");
  console.TypeExtended(kRight);
  console.Type(" d ");
  console.TypeExtended(kRight);
  console.Type(" n");
}

TEST(ExerciseMenu, EOnBuleAsksEveryMoveAndEndsOnTheScore) {
  Harness h(Harness::Screen::Closed);
  h.console.Type("PPPe");
  AnswerRightByMarker(h.console);
  const Seen seen = RunOn312(h.console, [](TestConsole& console, int) {
    if (console.KeysLeft() == 0) console.Type(console.Display().exercise.summary ? " " : "\x1b");
  });
  // The closing prompt, then the menu again.
  ASSERT_GE(seen.boxes.size(), 2u);
  const std::vector<std::string>& summary = seen.boxes[seen.boxes.size() - 2];
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(summary[0], "Exercițiu încheiat: corecte 6 din 6");
  EXPECT_EQ(summary[2], "Niciun răspuns greșit.");
  // The test console's clock of the day stands still.
  EXPECT_EQ(seen.results[seen.results.size() - 2], "Metoda bulelor: corecte 6 din 6, în 0 s");
  EXPECT_TRUE(seen.boxes.back().empty());
  EXPECT_FALSE(seen.scoreShown.back());
  EXPECT_EQ(seen.highlighted.back(), 1);
  int questions = 0;
  for (const auto& box : seen.boxes)
    if (!box.empty() && box[0].starts_with("Întrebarea ")) ++questions;
  EXPECT_GE(questions, 6);
}

TEST(ExerciseMenu, HomeAtTheSummaryGoesBackAndAsksNothingTwice) {
  Harness h(Harness::Screen::Closed);
  h.console.Type("PPPe12d23d12n");
  int summaries = 0;
  const Seen seen = RunOn312(h.console, [&](TestConsole& console, int) {
    if (console.KeysLeft() > 0) return;
    const ExerciseDisplay& e = console.Display().exercise;
    if (e.summary && summaries++ == 0) {
      // Back to the first move, a step through it to the second, whose question was asked,
      // on to the last, and on through it to the prompt again.
      console.PressNow(PressOfKey(hid::kHome));
      console.PressWhenFrozen(PressOfSpace());
      console.PressWhenFrozen(PressOfKey(hid::kEnd));
      console.PressWhenFrozen(PressOfSpace());
      return;
    }
    console.Type(e.summary ? " " : "\x1b");
  });
  EXPECT_EQ(summaries, 2);
  EXPECT_EQ(seen.frozen, 3);  // at the first move, the second and the last; Space runs on to the prompt
  for (const auto& box : seen.boxes) {
    if (!box.empty() && box[0].starts_with("Întrebarea ")) {
      EXPECT_NE(box[0], "Întrebarea 7 din 6");
    }
  }
  ASSERT_GE(seen.boxes.size(), 2u);
  EXPECT_EQ(seen.boxes[seen.boxes.size() - 2][0], "Exercițiu încheiat: corecte 6 din 6");
}

TEST(ExerciseMenu, AClickOnThePictureAtTheMenuTypesNothing) {
  Harness h(Harness::Screen::Closed);
  ConsoleEvent click;
  click.kind = ConsoleEvent::Kind::PictureClick;
  click.x = 86;  // over where bar 1 stands in a demonstration
  click.y = 150;
  const Seen seen = RunOn312(h.console, [&](TestConsole& console, int wait) {
    if (wait == 0) {
      console.PressNow({click});
      console.Type("P");  // read after the click: a digit typed by it would come first
      return;
    }
    console.Type("\x1b");
  });
  EXPECT_EQ(seen.highlighted, (std::vector<int>{1, 2}));
  EXPECT_EQ(h.console.Display().notice, "");
}

TEST(ExerciseMenu, EOnAnItemWithoutAMethodDoesNothing) {
  Harness h(Harness::Screen::Closed);
  h.console.Type("Ee");  // Introducere highlighted
  const Seen seen = RunOn312(h.console, [](TestConsole& console, int) {
    if (console.KeysLeft() == 0) console.Type("\x1b");
  });
  EXPECT_EQ(seen.highlighted, (std::vector<int>{1, 1, 1}));
  for (const auto& box : seen.boxes) EXPECT_TRUE(box.empty());
}

// QuickSort of 3 1 2: poz(1, 3) compares (1, 3) and exchanges, then (2, 3) and keeps them, so
// that 3 stays at 3; poz(1, 2) compares (1, 2), exchanges, and 2 ends at k = 2.
TEST(ExerciseMenu, EAtAlteMetodeRunsQuickSortAndEscGoesBackThereAsFromTheDemonstration) {
  struct Case {
    const char* what;
    std::string keys;     // after the Right arrow that opens "Alte metode"
    std::string summary;  // the exercise's last words, or none when left by Esc
  };
  const Case cases[] = {
      {"answered right", "e13d23n12d2\r", "Exercițiu încheiat: corecte 7 din 7"},
      {"left by Esc at its first question", "e\x1b", ""},
      {"the demonstration left by Esc", "\r\x1b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(Harness::Screen::Closed);
    h.console.TypeExtended(kRight);
    h.console.Type(c.keys);
    int backAtTheMenu = 0;
    const Seen seen = RunOn312(h.console, [&](TestConsole& console, int) {
      if (console.KeysLeft() > 0) return;
      const MenuSession* menu = RunningMenuSession();
      if (menu && menu->readsKeys) ++backAtTheMenu;
      // The summary goes on to the menu; Esc leaves "Alte metode", then the program.
      console.Type(console.Display().exercise.summary ? " " : "\x1b");
    });
    std::string last;
    for (const auto& box : seen.boxes)
      if (!box.empty() && box[0].starts_with("Exercițiu încheiat")) last = box[0];
    EXPECT_EQ(last, c.summary);
    // After the method: "Alte metode" on QuickSort, then the main menu on its item.
    ASSERT_GE(seen.otherMethods.size(), 3u);
    EXPECT_TRUE(seen.otherMethods[seen.otherMethods.size() - 2]);
    EXPECT_EQ(seen.highlighted[seen.highlighted.size() - 2], 1);
    EXPECT_FALSE(seen.otherMethods.back());
    EXPECT_EQ(seen.highlighted.back(), 1);
    EXPECT_FALSE(seen.scoreShown.back());
    EXPECT_GE(backAtTheMenu, 2);
  }
}

}  // namespace
