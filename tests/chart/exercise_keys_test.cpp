// The keys that answer an exercise's question: for each kind of question, the keys a student
// may press and whether they make the right answer; what the box says after it; Esc leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/exercise.h"
#include "platform/console/animation_leave.h"
#include "platform/console/console_event.h"
#include "tests/harness/harness.h"

namespace {

// Negating these in a key list promotes them to int, so -kRight is -77 and cannot be mistaken for
// a character.
constexpr uint8_t kLeft = 75, kRight = 77;

// A key: a character, or an extended key's scan code (a negative number here).
using Keys = std::vector<int>;

// Builds a question whose right answer follows from its kind: `yes` is true for kYes alone, and
// for kCount `first` is the expected count, not a bar. `n` is the number of bars that can be
// picked, 4 unless a case needs more.
PosedQuestion Posed(LessonAsk ask, int first, int second = 0, int n = 4) {
  PosedQuestion question;
  question.ask = ask;
  question.text = "Întrebarea?";
  question.first = first;
  question.second = second;
  question.n = n;
  question.yes = ask == LessonAsk::kYes;
  question.count = ask == LessonAsk::kCount ? first : 0;
  question.why = "Pentru că așa spune lecția.";
  return question;
}

// `right` is the verdict expected once all of `keys` are used up; a list must therefore end with
// the key that completes the answer.
struct KeysCase {
  const char* what;
  PosedQuestion question;
  Keys keys;
  bool right;
};

TEST(ExerciseKeys, EachKindOfQuestionTakesItsKeys) {
  // The marker starts at bar 1. With n = 4, four presses of right go 2, 3, 4, 4; Space picks 4,
  // left goes to 3 and Space picks that, which gives the pair 3, 4. Keys that mean nothing to the
  // question are passed over: 'x' before 'D', 'd' before an arrow, Enter before any digit of a
  // count. In the mended count, 13 becomes 1 and then 12.
  const std::vector<KeysCase> cases = {
      {"a pair by digits", Posed(LessonAsk::kPair, 1, 2), {'1', '2'}, true},
      {"a pair in either order", Posed(LessonAsk::kPair, 1, 2), {'2', '1'}, true},
      {"another pair", Posed(LessonAsk::kPair, 1, 2), {'1', '3'}, false},
      {"a pair by the marker", Posed(LessonAsk::kPair, 1, 2), {' ', -kRight, '\r'}, true},
      {"the marker stops at the last bar",
       Posed(LessonAsk::kPair, 3, 4),
       {-kRight, -kRight, -kRight, -kRight, ' ', -kLeft, ' '},
       true},
      {"a bar picked again is taken back", Posed(LessonAsk::kPair, 2, 3), {'1', '1', '2', '3'}, true},
      {"a digit past n picks nothing", Posed(LessonAsk::kPair, 1, 2), {'9', '1', '2'}, true},
      {"0 is the tenth bar", Posed(LessonAsk::kPair, 9, 10, 10), {'9', '0'}, true},
      {"the first of a pair", Posed(LessonAsk::kFirst, 3), {'3'}, true},
      {"another bar", Posed(LessonAsk::kSecond, 3), {'2'}, false},
      {"a bar by the marker", Posed(LessonAsk::kSecond, 3), {-kRight, -kRight, '\r'}, true},
      {"D says yes", Posed(LessonAsk::kYes, 0), {'x', 'D'}, true},
      {"d says yes", Posed(LessonAsk::kNo, 0), {'d'}, false},
      {"N says no", Posed(LessonAsk::kNo, 0), {'N'}, true},
      {"a count and Enter", Posed(LessonAsk::kCount, 12), {'\r', '1', '2', '\r'}, true},
      {"a count mended by Backspace", Posed(LessonAsk::kCount, 12), {'1', '3', '\b', '2', '\r'}, true},
      {"another count", Posed(LessonAsk::kCount, 12), {'1', '\r'}, false},
      {"the left half", Posed(LessonAsk::kLeft, 0), {'d', -kLeft}, true},
      {"not the right half", Posed(LessonAsk::kLeft, 0), {-kRight}, false},
      {"the right half", Posed(LessonAsk::kRight, 0), {-kRight}, true},
      {"the search ends here", Posed(LessonAsk::kHere, 0), {'\r'}, true},
      {"not here", Posed(LessonAsk::kRight, 0), {' '}, false},
  };
  for (const KeysCase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    // The keys are queued before Ask is called, because Ask returns only when the question has
    // been answered.
    for (const int key : c.keys) {
      if (key < 0)
        h.console.TypeExtended(static_cast<uint8_t>(-key));
      else
        h.console.Type(std::string(1, static_cast<char>(key)));
    }
    Exercise exercise;
    exercise.Ask(c.question);
    // No key left over means that the answer was not taken early, for example at the first Enter
    // of a count while it was still empty.
    EXPECT_EQ(h.console.KeysLeft(), 0u);
    EXPECT_EQ(exercise.Asked(), 1);
    EXPECT_EQ(exercise.Right(), c.right ? 1 : 0);
    const ExerciseDisplay& shown = h.console.Display().exercise;
    EXPECT_EQ(shown.asked, 1);
    // The marker is put away once the answer is in.
    EXPECT_EQ(shown.marker, 0);
    ASSERT_FALSE(shown.lines.empty());
    EXPECT_EQ(shown.lines[0], c.right ? "Corect" : "Greșit");
    // A wrong answer has three lines: the verdict, the right answer and the reason. As this is the
    // exercise's first question, the list of wrong moves holds just 1.
    if (!c.right) {
      EXPECT_EQ(exercise.WrongMoves(), std::vector<int>{1});
      ASSERT_EQ(shown.lines.size(), 3u);
      EXPECT_EQ(shown.lines[2], "Pentru că așa spune lecția.");
    }
  }
}

TEST(ExerciseKeys, AWrongAnswerMarksAndNamesTheRightOne) {
  Harness h;
  h.console.Type("34");
  Exercise exercise;
  // The right pair is given as 2, 1 to tell two orders apart: `answer` keeps the question's order,
  // while the sentence in the box names the smaller position first.
  exercise.Ask(Posed(LessonAsk::kPair, 2, 1));
  const ExerciseDisplay& shown = h.console.Display().exercise;
  EXPECT_TRUE(shown.wrong);
  EXPECT_EQ(shown.answer, (std::vector<int>{2, 1}));
  EXPECT_EQ(shown.picked, (std::vector<int>{3, 4}));
  EXPECT_EQ(shown.lines[1], "Răspunsul corect: a[1] și a[2].");
  EXPECT_EQ(BadgeLines(h.console.Display()), (std::vector<std::string>{"corecte 0", "din 1"}));
}

ConsoleEvent ClickAt(int x, int y) {
  ConsoleEvent click;
  click.kind = ConsoleEvent::Kind::PictureClick;
  click.x = x;
  click.y = y;
  return click;
}

// Only the column decides: the last click is at row 470, far below the bars, and still picks bar
// 2. The click at column 20 is used up without spoiling the pair.
TEST(ExerciseKeys, AClickOnABarPicksItAndOneBesideEveryBarPicksNothing) {
  Harness h;
  // Bar 1 stands in columns 80 to 90, bar 2 in 130 to 140; column 20 is left of every bar.
  h.console.PressNow({ClickAt(86, 150), ClickAt(20, 150), ClickAt(134, 470)});
  Exercise exercise;
  exercise.Ask(Posed(LessonAsk::kPair, 1, 2));
  EXPECT_EQ(exercise.Right(), 1);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
}

// Bar p takes the 50 columns from 50p + 10 to 50p + 59, so 109 is the last of bar 1 and 110 the
// first of bar 2. Past column 559, the last of bar 10, the result is 0, meaning no bar.
TEST(ExerciseKeys, AClickTakesTheBarWhoseColumnOrHalfGapItIsOn) {
  const struct {
    int x, bar;
  } cases[] = {{0, 0},   {9, 0},    {60, 1},   {85, 1},  {109, 1},
               {110, 2}, {535, 10}, {559, 10}, {560, 0}, {639, 0}};
  for (const auto& c : cases) EXPECT_EQ(BarUnderColumn(c.x), c.bar) << "column " << c.x;
}

TEST(ExerciseKeys, EscLeavesAsItLeavesADemonstration) {
  Harness h;
  h.console.Type("1\x1b");
  Exercise exercise;
  // Esc comes after one bar of the pair is picked. The exception passes out of Ask, and the
  // half-answered question is not counted as asked.
  EXPECT_THROW(exercise.Ask(Posed(LessonAsk::kPair, 1, 2)), AnimationLeft);
  EXPECT_EQ(exercise.Asked(), 0);
}

}  // namespace
