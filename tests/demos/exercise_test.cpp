// A demonstration run as an exercise: every question's answer is the move that follows, as a
// plain run of each method written here finds it; a student who answers every question
// right scores all of them, one who answers every one wrong scores none, and either way the
// exercise shows the demonstration's pictures at every move and ends on its screens, counts
// and virtual time. While a question waits, the panel still shows the view from before it.

#include "chart/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/demonstration_bracket.h"
#include "chart/lesson.h"
#include "demos/demos.h"
#include "tests/demos/demo_fixture.h"
#include "tests/demos/lesson_vectors.h"
#include "tests/harness/lesson_recording.h"

namespace {

// What the student is asked, and its answer: two positions, one position, yes (1) or no
// (0), a number, or where a search goes on (-1 left, 1 right, 0 it ends).
enum class Kind { kPair, kBar, kYesNo, kCount, kSide };
struct Answer {
  Kind kind;
  int a = 0, b = 0;
  bool operator==(const Answer&) const = default;
};
using Answers = std::vector<Answer>;

Answer Pair(int p, int q) { return {Kind::kPair, p, q}; }
Answer Bar(int p) { return {Kind::kBar, p}; }
Answer YesNo(bool yes) { return {Kind::kYesNo, yes ? 1 : 0}; }
Answer Count(int count) { return {Kind::kCount, count}; }
Answer Side(int side) { return {Kind::kSide, side}; }

// The questions of each method, one plain run of it a function.

Answers BubbleAnswers(const Values& values) {
  OneBased a(values);
  Answers answers;
  int m = a.size();
  while (m != 0) {
    int last = 0;
    for (int i = 1; i < m; ++i) {
      answers.push_back(Pair(i, i + 1));
      const bool exchange = a[i] > a[i + 1];
      answers.push_back(YesNo(exchange));
      if (exchange) {
        std::swap(a[i], a[i + 1]);
        last = i;
      }
    }
    m = last;
  }
  return answers;
}

Answers InterchangeAnswers(const Values& values) {
  OneBased a(values);
  Answers answers;
  for (int i = 1; i < a.size(); ++i) {
    for (int j = i + 1; j <= a.size(); ++j) {
      answers.push_back(Pair(i, j));
      answers.push_back(YesNo(a[i] > a[j]));
      if (a[i] > a[j]) std::swap(a[i], a[j]);
    }
  }
  return answers;
}

Answers CountingAnswers(const Values& values) {
  OneBased a(values);
  std::vector<int> rank(values.size() + 1, 1);
  Answers answers;
  for (int j = 2; j <= a.size(); ++j) {
    for (int i = 1; i < j; ++i) {
      answers.push_back(Pair(i, j));
      const int greater = a[i] < a[j] ? j : i;
      answers.push_back(Count(++rank[static_cast<size_t>(greater)]));
    }
  }
  return answers;
}

Answers DirectInsertionAnswers(const Values& values) {
  OneBased a(values);
  Answers answers;
  for (int j = 2; j <= a.size(); ++j) {
    const int temp = a[j];
    int i = j - 1;
    while (i > 0) {
      answers.push_back(YesNo(a[i] > temp));
      if (a[i] <= temp) break;
      a[i + 1] = a[i];
      --i;
    }
    a[i + 1] = temp;
    answers.push_back(Bar(i + 1));
  }
  return answers;
}

Answers DirectSelectionAnswers(const Values& values) {
  OneBased a(values);
  Answers answers;
  for (int i = 1; i < a.size(); ++i) {
    int k = i;
    for (int j = i + 1; j <= a.size(); ++j) {
      answers.push_back(YesNo(a[j] < a[k]));
      if (a[j] < a[k]) k = j;
    }
    if (k != i) {
      answers.push_back(Bar(k));
      std::swap(a[i], a[k]);
    }
  }
  return answers;
}

Answers BinaryInsertionAnswers(const Values& values) {
  OneBased a(values);
  Answers answers;
  for (int k = 2; k <= a.size(); ++k) {
    const int x = a[k];
    int lo = 1, hi = k - 1;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      answers.push_back(Bar(mid));
      if (a[mid] < x) {
        answers.push_back(Side(1));
        lo = mid + 1;
      } else if (a[mid] > x) {
        answers.push_back(Side(-1));
        hi = mid - 1;
      } else {
        answers.push_back(Side(0));
        lo = mid;
        hi = mid - 1;
      }
    }
    for (int i = k; i > lo; --i) a[i] = a[i - 1];
    a[lo] = x;
  }
  return answers;
}

Answers BinarySearchAnswers(Values values, int x) {
  std::sort(values.begin(), values.end());
  OneBased a(values);
  Answers answers;
  int lo = 1, hi = a.size();
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    answers.push_back(Bar(mid));
    if (a[mid] == x) {
      answers.push_back(Side(0));
      break;
    }
    answers.push_back(Side(a[mid] < x ? 1 : -1));
    if (a[mid] < x)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return answers;
}

Answers QuickAnswers(const Values& values) {
  OneBased a(values);
  Answers answers;
  // The parts as the recursion takes them, the left one first.
  std::vector<std::pair<int, int>> parts{{1, a.size()}};
  while (!parts.empty()) {
    const auto [st, dr] = parts.back();
    parts.pop_back();
    if (st >= dr) continue;
    int i = st, j = dr, di = 0, dj = 1;
    while (i < j) {
      answers.push_back(Pair(i, j));
      const bool exchange = a[i] > a[j];
      answers.push_back(YesNo(exchange));
      if (exchange) {
        std::swap(a[i], a[j]);
        std::swap(di, dj);
      }
      const int nextI = i + di, nextJ = j - dj;
      // Where i and j meet right after a pair left in place, that pair's question is the
      // move's only one.
      if (nextI >= nextJ && exchange) answers.push_back(Count(nextI));
      i = nextI;
      j = nextJ;
    }
    parts.emplace_back(i + 1, dr);
    parts.emplace_back(st, i - 1);
  }
  return answers;
}

// a[st..m] and a[m + 1..dr] merged: the element that goes next, while both halves last.
void MergeAnswers(OneBased& a, int st, int m, int dr, Answers& answers) {
  std::vector<int> b;
  int i = st, j = m + 1;
  while (i <= m && j <= dr) {
    const bool left = a[i] <= a[j];
    answers.push_back(Bar(left ? i : j));
    b.push_back(left ? a[i++] : a[j++]);
  }
  while (i <= m) b.push_back(a[i++]);
  while (j <= dr) b.push_back(a[j++]);
  for (int k = st; k <= dr; ++k) a[k] = b[static_cast<size_t>(k - st)];
}

void MergeSortAnswers(OneBased& a, int st, int dr, Answers& answers) {
  if (st >= dr) return;
  const int m = (st + dr) / 2;
  MergeSortAnswers(a, st, m, answers);
  MergeSortAnswers(a, m + 1, dr, answers);
  MergeAnswers(a, st, m, dr, answers);
}

Answers MergeSortAnswers(const Values& values) {
  OneBased a(values);
  Answers answers;
  MergeSortAnswers(a, 1, a.size(), answers);
  return answers;
}

// The first half and the rest, each sorted, merged.
Answers MergeTwoAnswers(const Values& values) {
  Values halves = values;
  const auto m = static_cast<std::ptrdiff_t>((halves.size() + 1) / 2);
  std::sort(halves.begin(), halves.begin() + m);
  std::sort(halves.begin() + m, halves.end());
  OneBased a(halves);
  Answers answers;
  MergeAnswers(a, 1, static_cast<int>(m), a.size(), answers);
  return answers;
}

Answers SequentialSearchAnswers(const Values& values, int x) {
  OneBased a(values);
  Answers answers;
  for (int i = 1; i <= a.size(); ++i) {
    answers.push_back(YesNo(a[i] == x));
    if (a[i] == x) break;
  }
  return answers;
}

char Digit(int position) { return position == 10 ? '0' : static_cast<char>('0' + position); }

constexpr uint8_t kScanLeft = 75, kScanRight = 77;

// Types `answer`, or a wrong one in its place.
void TypeAnswer(TestConsole& console, const Answer& answer, int n, bool right) {
  switch (answer.kind) {
    case Kind::kPair: {
      int other = 1;
      while (other == answer.a || other == answer.b) ++other;
      console.Type(std::string{Digit(answer.a), Digit(right ? answer.b : std::min(other, n))});
      return;
    }
    case Kind::kBar: console.Type(std::string{Digit(right ? answer.a : (answer.a == 1 ? 2 : 1))}); return;
    case Kind::kYesNo: console.Type((answer.a == 1) == right ? "d" : "n"); return;
    case Kind::kCount: console.Type(std::to_string(right ? answer.a : answer.a + 1) + "\r"); return;
    case Kind::kSide: {
      const int side = right ? answer.a : (answer.a == 0 ? -1 : answer.a == -1 ? 1 : 0);
      if (side == 0)
        console.Type("\r");
      else
        console.TypeExtended(side < 0 ? kScanLeft : kScanRight);
      return;
    }
  }
}

// The question that waits, from its heading ("Întrebarea 3 din 12"); 0 for none.
int QuestionWaiting(const TestConsole& console) {
  const ExerciseDisplay& e = console.Display().exercise;
  if (e.lines.empty() || !e.lines[0].starts_with("Întrebarea ")) return 0;
  return std::stoi(e.lines[0].substr(std::string("Întrebarea ").size()));
}

enum class Student { kNone, kRight, kWrong };

struct ExerciseRun {
  // At every move shown and at every key wait but the questions: the picture and the time.
  std::vector<size_t> pictures;
  std::vector<uint64_t> times;
  std::string counts;
  int right = 0, asked = 0, questions = 0;
  std::vector<std::string> summary;
  // Questions whose view in the panel gave their answer away, or was not held back.
  std::vector<std::string> telling;
};

ExerciseRun Run(const BoundDemonstration& demo, const Values& values, Student student,
                const Answers& answers) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  Exercise exercise;
  std::optional<Exercising> asking;
  if (student != Student::kNone) asking.emplace(exercise);
  ExerciseRun run;
  const int n = static_cast<int>(values.size());
  int typedFor = 0;
  size_t viewsAtQuestion = 0;
  auto hash = [] {
    const std::vector<uint8_t> picture = Snapshot();
    return std::hash<std::string>{}(std::string(picture.begin(), picture.end()));
  };
  // A question answered: the panel's view while it waited, and the one that came with the move.
  auto checkHeldBack = [&] {
    if (viewsAtQuestion == 0 || viewsAtQuestion >= display.views.size()) return;
    const LessonView& waiting = display.views[viewsAtQuestion - 1];
    const LessonView& after = display.views[viewsAtQuestion];
    const ExerciseDisplay& e = h.console.Display().exercise;
    const std::string why = e.wrong && e.lines.size() >= 3 ? e.lines[2] : std::string();
    if (waiting.sentence == after.sentence ||
        (!why.empty() && waiting.sentence.find(why) != std::string::npos))
      run.telling.push_back(std::to_string(typedFor) + ": " + waiting.sentence);
    viewsAtQuestion = 0;
  };
  h.console.onMark = [&](uint64_t) {
    checkHeldBack();
    run.pictures.push_back(hash());
  };
  h.console.onKeyWait = [&] {
    const int question = QuestionWaiting(h.console);
    if (question == 0) {
      checkHeldBack();
      run.pictures.push_back(hash());
      run.times.push_back(h.console.elapsedMicros);
      h.console.Type(" ");
      return;
    }
    if (question == typedFor) return;  // its keys are on their way
    typedFor = question;
    viewsAtQuestion = display.views.size();
    if (static_cast<size_t>(question) > answers.size()) {
      ADD_FAILURE() << "question " << question << " beyond the " << answers.size() << " expected";
      h.console.Type("\x1b");
      return;
    }
    TypeAnswer(h.console, answers[static_cast<size_t>(question - 1)], n, student == Student::kRight);
  };
  ElementBuffer copy;
  RunDemonstrationBracket(demo, WorkingVectorOf(values), copy);
  run.counts = display.views.empty() ? "" : display.views.back().counts;
  for (auto it = display.views.rbegin(); it != display.views.rend(); ++it)
    if (it->active) {
      run.counts = it->counts;
      break;
    }
  run.right = exercise.Right();
  run.asked = exercise.Asked();
  run.questions = exercise.Questions();
  run.summary = exercise.Display().lines;
  return run;
}

struct MethodAnswers {
  const char* name;
  Demonstration demo;
  Answers (*answers)(const Values&);
};

void ExpectExercisesOf(const std::string& what, const BoundDemonstration& demo, const Values& values,
                       const Answers& answers) {
  SCOPED_TRACE(what);
  const ExerciseRun shown = Run(demo, values, Student::kNone, answers);
  const int q = static_cast<int>(answers.size());
  for (const Student student : {Student::kRight, Student::kWrong}) {
    const bool right = student == Student::kRight;
    SCOPED_TRACE(right ? "every answer right" : "every answer wrong");
    const ExerciseRun run = Run(demo, values, student, answers);
    EXPECT_EQ(run.questions, q);
    EXPECT_EQ(run.asked, q);
    EXPECT_EQ(run.right, right ? q : 0);
    ASSERT_FALSE(run.summary.empty());
    EXPECT_EQ(run.summary[0],
              "Exercițiu încheiat: corecte " + std::to_string(right ? q : 0) + " din " + std::to_string(q));
    EXPECT_EQ(run.pictures, shown.pictures);
    EXPECT_EQ(run.times, shown.times);
    EXPECT_EQ(run.counts, shown.counts);
    EXPECT_EQ(run.telling, std::vector<std::string>{});
  }
}

// The table's vectors of three or four elements, and its named ones of more, where a wrong
// pair or place can be picked.
std::vector<Values> ExerciseTable() {
  std::vector<Values> table;
  for (const Values& values : VectorTable())
    if (values.size() >= 3 && values.size() != 5) table.push_back(values);
  return table;
}

TEST(Exercise, EverySortingMethodAsksItsMovesAndScoresAllOrNoneOverTheTable) {
  const MethodAnswers methods[] = {
      {"Bubble", BubbleSortDemo, BubbleAnswers},
      {"Interchange", InterchangeSortDemo, InterchangeAnswers},
      {"Counting", CountingSortDemo, CountingAnswers},
      {"DirectInsertion", DirectInsertionDemo, DirectInsertionAnswers},
      {"DirectSelection", DirectSelectionDemo, DirectSelectionAnswers},
      {"BinaryInsertion", BinaryInsertionDemo, BinaryInsertionAnswers},
      {"Quick", QuickSortDemo, QuickAnswers},
      {"MergeSort", MergeSortDemo, MergeSortAnswers},
      {"MergeTwo", MergeTwoDemo, MergeTwoAnswers},
  };
  for (const MethodAnswers& method : methods)
    for (const Values& values : ExerciseTable())
      ExpectExercisesOf(std::string(method.name) + " of " + Describe(values), method.demo, values,
                        method.answers(values));
}

// Every value of the vector, and some that are not in it.
std::vector<int> SearchedIn(const Values& values) {
  std::vector<int> searched = values;
  searched.insert(searched.end(), {1, 50, 99});
  std::sort(searched.begin(), searched.end());
  searched.erase(std::unique(searched.begin(), searched.end()), searched.end());
  return searched;
}

TEST(Exercise, TheBinarySearchAsksItsMiddlesAndHalvesOverTheTable) {
  for (const Values& values : ExerciseTable())
    for (const int x : SearchedIn(values))
      ExpectExercisesOf(
          "search of " + std::to_string(x) + " in " + Describe(values),
          [x](uint8_t n, ElementBuffer& buffer) { BinarySearchDemo(n, buffer, static_cast<uint8_t>(x)); },
          values, BinarySearchAnswers(values, x));
}

TEST(Exercise, TheSequentialSearchAsksWhereItStopsOverTheTable) {
  for (const Values& values : ExerciseTable())
    for (const int x : SearchedIn(values))
      ExpectExercisesOf(
          "sequential search of " + std::to_string(x) + " in " + Describe(values),
          [x](uint8_t n, ElementBuffer& buffer) { SequentialSearchDemo(n, buffer, static_cast<uint8_t>(x)); },
          values, SequentialSearchAnswers(values, x));
}

}  // namespace
