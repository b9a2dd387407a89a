// The lesson each demonstration tells: for every method over a table of vectors, its counts
// at the end equal those of a plain count of the same variant written here, every move of
// the animation is announced once, every sentence is filled in, and the counts lie within
// the method's best and worst case; the cost tables' averages are those of every order of
// distinct values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "chart/lesson.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/lesson_recording.h"

namespace {

using Values = std::vector<int>;

struct Counts {
  int comparisons = 0;
  int moves = 0;
  bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os) {
  *os << c.comparisons << " comparisons, " << c.moves << " moves";
}

// a[1..n] indexed by int as the listings index it.
class OneBased {
 public:
  explicit OneBased(const std::vector<int>& values) : values_(values) { values_.insert(values_.begin(), 0); }
  int& operator[](int i) { return values_.at(static_cast<size_t>(i)); }
  int size() const { return static_cast<int>(values_.size()) - 1; }

 private:
  std::vector<int> values_;
};

// The plain counts, one function a method.

Counts BubbleCount(const Values& values) {
  OneBased a(values);
  Counts c;
  int m = a.size();
  while (m != 0) {
    int last = 0;
    for (int i = 1; i < m; ++i) {
      ++c.comparisons;
      if (a[i] > a[i + 1]) {
        std::swap(a[i], a[i + 1]);
        ++c.moves;
        last = i;
      }
    }
    m = last;
  }
  return c;
}

Counts InterchangeCount(const Values& values) {
  OneBased a(values);
  Counts c;
  const int n = a.size();
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      ++c.comparisons;
      if (a[i] > a[j]) {
        std::swap(a[i], a[j]);
        ++c.moves;
      }
    }
  return c;
}

Counts CountingCount(const Values& values) {
  OneBased a(values);
  const int n = a.size();
  return {n * (n - 1) / 2, n};
}

Counts DirectInsertionCount(const Values& values) {
  OneBased a(values);
  Counts c;
  const int n = a.size();
  for (int j = 2; j <= n; ++j) {
    const int temp = a[j];
    int i = j - 1;
    while (i > 0) {
      ++c.comparisons;
      if (a[i] <= temp) break;
      a[i + 1] = a[i];
      ++c.moves;
      --i;
    }
    a[i + 1] = temp;
  }
  return c;
}

Counts DirectSelectionCount(const Values& values) {
  OneBased a(values);
  Counts c;
  const int n = a.size();
  for (int i = 1; i < n; ++i) {
    int k = i;
    for (int j = i + 1; j <= n; ++j) {
      ++c.comparisons;
      if (a[j] < a[k]) k = j;
    }
    if (k != i) {
      std::swap(a[i], a[k]);
      ++c.moves;
    }
  }
  return c;
}

Counts BinaryInsertionCount(const Values& values) {
  OneBased a(values);
  Counts c;
  const int n = a.size();
  for (int k = 2; k <= n; ++k) {
    const int x = a[k];
    int left = 1, right = k - 1;
    while (left <= right) {
      const int mid = (left + right) / 2;
      ++c.comparisons;
      if (a[mid] < x) {
        left = mid + 1;
      } else if (a[mid] > x) {
        right = mid - 1;
      } else {
        left = mid;
        break;
      }
    }
    for (int i = k; i > left; --i) {
      a[i] = a[i - 1];
      ++c.moves;
    }
    a[left] = x;
  }
  return c;
}

Counts BinarySearchCount(Values values, int x) {
  std::sort(values.begin(), values.end());
  OneBased a(values);
  Counts c;
  int lo = 1, hi = a.size();
  while (lo <= hi) {
    const int m = (lo + hi) / 2;
    ++c.comparisons;
    if (a[m] == x) break;
    if (a[m] < x)
      lo = m + 1;
    else
      hi = m - 1;
  }
  return c;
}

struct Method {
  const char* name;
  DemoFunction demo;
  const LessonScript& script;
  std::function<Counts(const Values&)> count;
};

const std::vector<Method>& SortingMethods() {
  static const std::vector<Method> methods = {
      {"Bubble", BubbleSortDemo, kBubbleLesson, BubbleCount},
      {"Interchange", InterchangeSortDemo, kInterchangeLesson, InterchangeCount},
      {"Counting", CountingSortDemo, kCountingLesson, CountingCount},
      {"DirectInsertion", DirectInsertionDemo, kDirectInsertionLesson, DirectInsertionCount},
      {"DirectSelection", DirectSelectionDemo, kDirectSelectionLesson, DirectSelectionCount},
      {"BinaryInsertion", BinaryInsertionDemo, kBinaryInsertionLesson, BinaryInsertionCount},
  };
  return methods;
}

// The named vectors, then every vector of one to five elements over {1, 2, 99}.
std::vector<Values> VectorTable() {
  std::vector<Values> table = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},          // sorted
      {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},          // falling
      {7, 7, 7, 7, 7, 7},                       // all equal
      {5, 5, 3, 3, 9, 9, 1, 1},                 // pairs of equal values
      {42},                                     // one element
      {88, 21, 15, 40, 99, 1, 64, 72, 30, 57},  // ten elements
  };
  const int digits[] = {1, 2, 99};
  for (int length = 1; length <= 5; ++length) {
    int combinations = 1;
    for (int k = 0; k < length; ++k) combinations *= 3;
    for (int code = 0; code < combinations; ++code) {
      Values v;
      for (int k = 0, rest = code; k < length; ++k, rest /= 3) v.push_back(digits[rest % 3]);
      table.push_back(v);
    }
  }
  return table;
}

std::string Describe(const Values& v) {
  std::string text;
  for (int value : v) text += (text.empty() ? "" : " ") + std::to_string(value);
  return text;
}

struct LessonRun {
  Counts counts;
  int announcedMoves = 0;
  uint64_t marks = 0;
  std::vector<LessonView> views;
};

// The demonstration run as the menu runs it, with a lesson listening.
LessonRun RunWithLesson(const std::function<void(uint8_t, ElementBuffer&)>& demo, const Values& values) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  h.console.Type("ab");  // the closing prompt (the counting sort has two)
  ElementBuffer buffer = BufferOf(values);
  demo(static_cast<uint8_t>(values.size()), buffer);
  return {
      {lesson.Comparisons(), lesson.Moves()}, lesson.AnnouncedMoves(), h.console.markCount, display.views};
}

// Checks what every run must show: each move announced once, every sentence filled in, the
// lesson ended with its totals and its cost, and the counts within the best and worst case.
void ExpectSoundLesson(const LessonScript& script, const LessonRun& run, int n, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(static_cast<uint64_t>(run.announcedMoves), run.marks);
  ASSERT_FALSE(run.views.empty());
  // The first view is the lesson as it opens, before the first move shows the vector.
  EXPECT_TRUE(run.views.front().values.empty());
  EXPECT_EQ(run.views.front().runningLine, 0);
  for (const LessonView& view : run.views) {
    EXPECT_TRUE(view.active);
    EXPECT_EQ(view.sentence.find('{'), std::string::npos) << view.sentence;
    EXPECT_GE(view.runningLine, 0);
    EXPECT_LE(view.runningLine, static_cast<int>(script.listing.size()));
    if (&view != &run.views.front()) {
      EXPECT_EQ(view.values.size(), static_cast<size_t>(n));
    }
  }
  const LessonView& last = run.views.back();
  EXPECT_TRUE(last.finished);
  EXPECT_NE(last.sentence.find("În total: " + last.counts + "."), std::string::npos) << last.sentence;
  EXPECT_EQ(last.cost.size(), script.cost.size() + 1);

  const LessonCostCase& best = script.cost.front();
  const LessonCostCase& worst = script.cost.back();
  if (best.comparisons.value) {
    EXPECT_GE(run.counts.comparisons, best.comparisons.value(n));
  }
  if (worst.comparisons.value) {
    EXPECT_LE(run.counts.comparisons, worst.comparisons.value(n));
  }
  if (best.moves.value) {
    EXPECT_GE(run.counts.moves, best.moves.value(n));
  }
  if (worst.moves.value) {
    EXPECT_LE(run.counts.moves, worst.moves.value(n));
  }
}

TEST(LessonCounts, EverySortingMethodCountsAsItsPlainVariantOverTheTable) {
  const std::vector<Values> table = VectorTable();
  for (const Method& method : SortingMethods()) {
    for (const Values& values : table) {
      const std::string what = std::string(method.name) + " of " + Describe(values);
      const LessonRun run = RunWithLesson(method.demo, values);
      EXPECT_EQ(run.counts, method.count(values)) << what;
      ExpectSoundLesson(method.script, run, static_cast<int>(values.size()), what);
    }
  }
}

TEST(LessonCounts, BinarySearchCountsItsProbesOverTheTable) {
  const std::vector<Values> table = VectorTable();
  for (const Values& values : table) {
    // Every value of the vector, and values below, between and above them.
    std::vector<int> searched = values;
    searched.insert(searched.end(), {1, 3, 50, 98, 99});
    std::sort(searched.begin(), searched.end());
    searched.erase(std::unique(searched.begin(), searched.end()), searched.end());
    for (int x : searched) {
      const std::string what = "search of " + std::to_string(x) + " in " + Describe(values);
      const LessonRun run = RunWithLesson(
          [x](uint8_t n, ElementBuffer& buffer) { BinarySearchDemo(n, buffer, static_cast<uint8_t>(x)); },
          values);
      EXPECT_EQ(run.counts, BinarySearchCount(values, x)) << what;
      ExpectSoundLesson(kBinarySearchLesson, run, static_cast<int>(values.size()), what);
    }
  }
}

// The averages the cost tables give are those of the plain counts over every order of n
// distinct values.
TEST(LessonCounts, TheAveragesOfTheCostTablesAreThoseOfEveryOrder) {
  for (const Method& method : SortingMethods()) {
    const LessonCostCase* average = nullptr;
    for (const LessonCostCase& costCase : method.script.cost)
      if (costCase.name == "în medie") average = &costCase;
    if (average == nullptr) continue;
    for (int n = 1; n <= 7; ++n) {
      Values order(static_cast<size_t>(n));
      std::iota(order.begin(), order.end(), 1);
      double comparisons = 0, moves = 0, orders = 0;
      do {
        const Counts c = method.count(order);
        comparisons += c.comparisons;
        moves += c.moves;
        ++orders;
      } while (std::next_permutation(order.begin(), order.end()));
      const std::string what = std::string(method.name) + ", n = " + std::to_string(n);
      if (average->comparisons.value) {
        EXPECT_NEAR(average->comparisons.value(n), comparisons / orders, 1e-9) << what;
      }
      if (average->moves.value) {
        EXPECT_NEAR(average->moves.value(n), moves / orders, 1e-9) << what;
      }
    }
  }
}

// The listings are as long as a class writes them, narrow enough for a panel beside the
// picture, and every step points into its listing.
TEST(LessonCounts, ListingsHaveEightToSixteenNarrowLinesAndEveryStepLinesOfThem) {
  const LessonScript* scripts[] = {&kBubbleLesson,          &kInterchangeLesson,     &kCountingLesson,
                                   &kDirectInsertionLesson, &kDirectSelectionLesson, &kBinaryInsertionLesson,
                                   &kBinarySearchLesson};
  for (const LessonScript* script : scripts) {
    SCOPED_TRACE(std::string(script->title));
    EXPECT_GE(script->listing.size(), 8u);
    EXPECT_LE(script->listing.size(), 16u);
    for (std::string_view line : script->listing) {
      const auto letters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_LE(letters, 38) << line;
    }
    for (const LessonStep& step : script->steps) {
      EXPECT_LE(step.lines.first, step.lines.last);
      EXPECT_LE(step.lines.last, script->listing.size());
    }
  }
}

TEST(LessonCounts, RomanianCountsPutDeFromTwentyOn) {
  const CountedNoun noun{"comparație", "comparații"};
  EXPECT_EQ(CountOf(0, noun), "0 comparații");
  EXPECT_EQ(CountOf(1, noun), "1 comparație");
  EXPECT_EQ(CountOf(19, noun), "19 comparații");
  EXPECT_EQ(CountOf(20, noun), "20 de comparații");
  EXPECT_EQ(CountOf(45, noun), "45 de comparații");
  EXPECT_EQ(CountOf(100, noun), "100 de comparații");
  EXPECT_EQ(CountOf(105, noun), "105 comparații");
  EXPECT_EQ(CountOf(120, noun), "120 de comparații");
}

}  // namespace
