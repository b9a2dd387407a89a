// The lesson each demonstration tells: for every method over a table of vectors, its counts
// at the end equal those of a plain count of the same variant written here, every move of
// the animation is announced once, every sentence is filled in, and the counts lie within
// the method's best and worst case; every formula of the cost tables is that of the input
// its case names, the extreme of every order of distinct values, or their mean.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/method_comparison.h"
#include "chart/lesson.h"
#include "demos/demos.h"
#include "demos/lesson_costs.h"
#include "demos/lessons.h"
#include "tests/demos/demo_fixture.h"
#include "tests/demos/lesson_vectors.h"
#include "tests/harness/lesson_recording.h"

namespace {

struct Counts {
  int comparisons = 0;
  int moves = 0;
  bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os) {
  *os << c.comparisons << " comparisons, " << c.moves << " moves";
}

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
        continue;
      }
      ++c.comparisons;  // the `else if`
      if (a[mid] > x) {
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

// poz and quick as the textbooks write them; `balanced` says whether every poz left its
// pivot in the middle of its part.
Counts QuickCount(const Values& values, bool* balanced = nullptr) {
  OneBased a(values);
  Counts c;
  bool halves = true;
  const std::function<void(int, int)> quick = [&](int st, int dr) {
    if (st >= dr) return;
    int i = st, j = dr, di = 0, dj = 1;
    while (i < j) {
      ++c.comparisons;
      if (a[i] > a[j]) {
        std::swap(a[i], a[j]);
        std::swap(di, dj);
        ++c.moves;
      }
      i += di;
      j -= dj;
    }
    halves = halves && std::abs((i - st) - (dr - i)) <= 1;
    quick(st, i - 1);
    quick(i + 1, dr);
  };
  quick(1, a.size());
  if (balanced) *balanced = halves;
  return c;
}

// Top-down: a[st..dr] halved at m = (st + dr) / 2, the halves merged into b, the left's
// element taken on equal values, and b copied back.
void MergeSortOf(OneBased& a, int st, int dr, Counts& c) {
  if (st >= dr) return;
  const int m = (st + dr) / 2;
  MergeSortOf(a, st, m, c);
  MergeSortOf(a, m + 1, dr, c);
  std::vector<int> b;
  int i = st, j = m + 1;
  while (i <= m && j <= dr) {
    ++c.comparisons;
    b.push_back(a[i] <= a[j] ? a[i++] : a[j++]);
  }
  while (i <= m) b.push_back(a[i++]);
  while (j <= dr) b.push_back(a[j++]);
  for (int k = st; k <= dr; ++k) a[k] = b[static_cast<size_t>(k - st)];
  c.moves += 2 * (dr - st + 1);
}

Counts MergeSortCount(const Values& values) {
  OneBased a(values);
  Counts c;
  MergeSortOf(a, 1, a.size(), c);
  return c;
}

// The first ⌈n/2⌉ values and the rest, each sorted, merged into a third vector.
Counts MergeTwoCount(const Values& values) {
  const auto half = static_cast<long>((values.size() + 1) / 2);
  Values a(values.begin(), values.begin() + half), b(values.begin() + half, values.end());
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  Counts c{0, static_cast<int>(values.size())};
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    ++c.comparisons;
    (a[i] <= b[j] ? i : j)++;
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
    ++c.comparisons;
    if (a[m] < x)
      lo = m + 1;
    else
      hi = m - 1;
  }
  return c;
}

Counts SequentialSearchCount(const Values& values, int x) {
  OneBased a(values);
  Counts c;
  for (int i = 1; i <= a.size(); ++i) {
    ++c.comparisons;
    if (a[i] == x) break;
  }
  return c;
}

struct Method {
  const char* name;
  DemoFunction demo;
  const LessonScript& script;
  std::function<Counts(const Values&)> count;
  // Whether the best and the worst case bound the comparisons of every vector. Binary
  // insertion's do not: its falling vector makes the most shifts while some orders make a
  // few more comparisons, and equal values can end a search sooner than the sorted vector's.
  bool casesBoundComparisons = true;
  // Whether they bound the moves. QuickSort's do not: its worst case, the sorted vector,
  // makes the most comparisons and no exchange at all.
  bool casesBoundMoves = true;
};

const std::vector<Method>& SortingMethods() {
  static const std::vector<Method> methods = {
      {"Bubble", BubbleSortDemo, kBubbleLesson, BubbleCount},
      {"Interchange", InterchangeSortDemo, kInterchangeLesson, InterchangeCount},
      {"Counting", CountingSortDemo, kCountingLesson, CountingCount},
      {"DirectInsertion", DirectInsertionDemo, kDirectInsertionLesson, DirectInsertionCount},
      {"DirectSelection", DirectSelectionDemo, kDirectSelectionLesson, DirectSelectionCount},
      {"BinaryInsertion", BinaryInsertionDemo, kBinaryInsertionLesson, BinaryInsertionCount, false},
      {"Quick", QuickSortDemo, kQuickLesson, [](const Values& v) { return QuickCount(v); }, true, false},
      {"MergeSort", MergeSortDemo, kMergeSortLesson, MergeSortCount},
      {"MergeTwo", MergeTwoDemo, kMergeTwoLesson, MergeTwoCount},
  };
  return methods;
}

struct LessonRun {
  Counts counts;
  int announcedMoves = 0;
  uint64_t marks = 0;
  std::vector<LessonView> views;
  uint64_t elapsedMicros = 0;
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
  return {{lesson.Comparisons(), lesson.Moves()},
          lesson.AnnouncedMoves(),
          h.console.markCount,
          display.views,
          h.console.elapsedMicros};
}

// Checks what every run must show: each move announced once, every sentence filled in, the
// lesson ended with its totals and its cost, and the counts within the best and worst case.
void ExpectSoundLesson(const LessonScript& script, const LessonRun& run, int n, const std::string& what,
                       bool casesBoundComparisons = true, bool casesBoundMoves = true) {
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
  if (best.comparisons.value && casesBoundComparisons) {
    EXPECT_GE(run.counts.comparisons, best.comparisons.value(n));
  }
  if (worst.comparisons.value && casesBoundComparisons) {
    EXPECT_LE(run.counts.comparisons, worst.comparisons.value(n));
  }
  if (best.moves.value && casesBoundMoves) {
    EXPECT_GE(run.counts.moves, best.moves.value(n));
  }
  if (worst.moves.value && casesBoundMoves) {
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
      ExpectSoundLesson(method.script, run, static_cast<int>(values.size()), what,
                        method.casesBoundComparisons, method.casesBoundMoves);
    }
  }
}

// The table of every method compared on one vector holds, for each method, the counts of
// its plain variant and the time of its demonstration.
TEST(LessonCounts, TheComparisonOfEveryMethodHoldsEachMethodsOwnCountsAndTimeOverTheTable) {
  for (const Values& values : VectorTable()) {
    std::vector<MethodCounts> compared;
    {
      Harness h;
      compared = CountEveryMethod(WorkingVectorOf(values), PauseSpeed{});
    }
    ASSERT_EQ(compared.size(), SortingMethods().size());
    for (const Method& method : SortingMethods()) {
      const std::string what = std::string(method.name) + " of " + Describe(values);
      const auto row = std::find_if(compared.begin(), compared.end(),
                                    [&](const MethodCounts& c) { return c.lesson == &method.script; });
      ASSERT_NE(row, compared.end()) << what;
      EXPECT_EQ((Counts{row->comparisons, row->moves}), method.count(values)) << what;
      EXPECT_EQ(row->time, static_cast<Micros>(RunWithLesson(method.demo, values).elapsedMicros)) << what;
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

TEST(LessonCounts, SequentialSearchCountsItsComparisonsOverTheTable) {
  for (const Values& values : VectorTable()) {
    // Every value of the vector, and values below, between and above them.
    std::vector<int> searched = values;
    searched.insert(searched.end(), {1, 3, 50, 98, 99});
    for (int x : searched) {
      const std::string what = "sequential search of " + std::to_string(x) + " in " + Describe(values);
      const LessonRun run = RunWithLesson(
          [x](uint8_t n, ElementBuffer& buffer) { SequentialSearchDemo(n, buffer, static_cast<uint8_t>(x)); },
          values);
      EXPECT_EQ(run.counts, SequentialSearchCount(values, x)) << what;
      ExpectSoundLesson(kSequentialSearchLesson, run, static_cast<int>(values.size()), what);
    }
  }
}

// The order of `sorted` that makes a top-down merge sort alternate between its halves at
// every merge: the even places go to the left half, the odd ones to the right.
Values Alternating(const Values& sorted) {
  if (sorted.size() <= 1) return sorted;
  Values left, right;
  for (size_t k = 0; k < sorted.size(); ++k) (k % 2 == 0 ? left : right).push_back(sorted[k]);
  Values order = Alternating(left);
  const Values rest = Alternating(right);
  order.insert(order.end(), rest.begin(), rest.end());
  return order;
}

// The input a case of a cost table names: "(vector sortat)" and the like.
std::optional<Values> InputNamed(std::string_view name, int n) {
  Values v(static_cast<size_t>(n));
  if (name.find("(vector sortat)") != std::string_view::npos) {
    std::iota(v.begin(), v.end(), 1);
  } else if (name.find("(vector descrescător)") != std::string_view::npos) {
    std::iota(v.rbegin(), v.rend(), 1);
  } else if (name.find("(vectorul 2, 3, …, n, 1)") != std::string_view::npos) {
    std::iota(v.begin(), v.end(), 2);
    v.back() = 1;
  } else if (name.find("(pivotul ajunge mereu la mijloc)") != std::string_view::npos) {
    // The first order of 1..n in which every poz leaves its pivot in the middle.
    std::iota(v.begin(), v.end(), 1);
    bool balanced = false;
    while (QuickCount(v, &balanced), !balanced)
      if (!std::next_permutation(v.begin(), v.end())) return std::nullopt;
  } else if (name.find("(jumătățile alternează la fiecare interclasare)") != std::string_view::npos) {
    std::iota(v.begin(), v.end(), 1);
    v = Alternating(v);
  } else if (name.find("(vectorul 1, 3, 5, …, 2, 4, 6, …)") != std::string_view::npos) {
    const int half = (n + 1) / 2;
    for (int k = 0; k < n; ++k) v[static_cast<size_t>(k)] = k < half ? 2 * k + 1 : 2 * (k - half) + 2;
  } else {
    return std::nullopt;
  }
  return v;
}

// Every case of a cost table speaks of one input: its formulas are that input's plain counts,
// the best case's the least and the worst case's the most of every order of n distinct
// values, the average the mean of them all, and "în orice caz" every order's, for n = 1 to 7.
TEST(LessonCounts, EveryCostFormulaIsThatOfItsInputOverEveryOrder) {
  for (const Method& method : SortingMethods()) {
    for (int n = 1; n <= 7; ++n) {
      Values order(static_cast<size_t>(n));
      std::iota(order.begin(), order.end(), 1);
      Counts least{1 << 30, 1 << 30}, most{-1, -1};
      double comparisons = 0, moves = 0, orders = 0;
      do {
        const Counts c = method.count(order);
        least = {std::min(least.comparisons, c.comparisons), std::min(least.moves, c.moves)};
        most = {std::max(most.comparisons, c.comparisons), std::max(most.moves, c.moves)};
        comparisons += c.comparisons;
        moves += c.moves;
        ++orders;
      } while (std::next_permutation(order.begin(), order.end()));
      for (const LessonCostCase& costCase : method.script.cost) {
        const std::string_view name = costCase.name;
        SCOPED_TRACE(std::string(method.name) + ", n = " + std::to_string(n) + ", " + std::string(name));
        // Formula by formula: what it must equal, and for the cases the bound it must be.
        struct Column {
          const CostFormula& formula;
          double average;
          int least, most, input;
          bool bounded;
        };
        const std::optional<Values> input = InputNamed(name, n);
        const Counts inputCounts = input ? method.count(*input) : Counts{-1, -1};
        const Column columns[] = {
            {costCase.comparisons, comparisons / orders, least.comparisons, most.comparisons,
             inputCounts.comparisons, method.casesBoundComparisons},
            {costCase.moves, moves / orders, least.moves, most.moves, inputCounts.moves,
             method.casesBoundMoves},
        };
        for (const Column& column : columns) {
          if (column.formula.value == nullptr) continue;
          const double value = column.formula.value(n);
          if (name == kOverEveryOrder) {
            EXPECT_NEAR(value, column.average, 1e-9);
          } else if (name == "în orice caz") {
            EXPECT_EQ(value, column.least);
            EXPECT_EQ(value, column.most);
          } else {
            ASSERT_TRUE(input.has_value()) << "a case that names no input";
            EXPECT_EQ(value, column.input);
            if (name.starts_with("cel mai bun caz")) {
              EXPECT_EQ(value, column.least);
            } else if (name.starts_with("cel mai rău caz") && column.bounded) {
              EXPECT_EQ(value, column.most);
            } else if (!name.starts_with("cel mai rău caz")) {
              ADD_FAILURE() << "neither the best nor the worst case";
            }
          }
        }
      }
    }
  }
}

// The search's cases over a[1..n] = 2, 4, ..., 2n: its best is the least and its worst the
// most of every x, found or not, and its average the mean of every x found; for n = 1 to 7.
TEST(LessonCounts, TheSearchsCostFormulasAreThoseOfEveryValueSearched) {
  for (int n = 1; n <= 7; ++n) {
    Values values(static_cast<size_t>(n));
    for (int p = 1; p <= n; ++p) values[static_cast<size_t>(p - 1)] = 2 * p;
    int least = 1 << 30, most = 0;
    double found = 0;
    for (int x = 1; x <= 2 * n + 1; ++x) {
      const int c = BinarySearchCount(values, x).comparisons;
      least = std::min(least, c);
      most = std::max(most, c);
      if (x % 2 == 0) found += c;
    }
    const auto& cost = kBinarySearchLesson.cost;
    ASSERT_EQ(cost.size(), 3u);
    SCOPED_TRACE("n = " + std::to_string(n));
    EXPECT_EQ(cost[0].comparisons.value(n), least);
    EXPECT_EQ(cost[0].comparisons.value(n),
              BinarySearchCount(values, values[static_cast<size_t>((n + 1) / 2 - 1)]).comparisons);
    EXPECT_NEAR(cost[1].comparisons.value(n), found / n, 1e-9);
    EXPECT_EQ(cost[2].comparisons.value(n), most);
    EXPECT_EQ(cost[2].comparisons.value(n), BinarySearchCount(values, 2 * n + 1).comparisons);
  }
}

// The sequential search's cases over a[1..n] = 2, 4, ..., 2n: its best is the least and its
// worst the most of every x, found or not, and its average the mean of every x found.
TEST(LessonCounts, TheSequentialSearchsCostFormulasAreThoseOfEveryValueSearched) {
  for (int n = 1; n <= 7; ++n) {
    Values values(static_cast<size_t>(n));
    for (int p = 1; p <= n; ++p) values[static_cast<size_t>(p - 1)] = 2 * p;
    int least = 1 << 30, most = 0;
    double found = 0;
    for (int x = 1; x <= 2 * n + 1; ++x) {
      const int c = SequentialSearchCount(values, x).comparisons;
      least = std::min(least, c);
      most = std::max(most, c);
      if (x % 2 == 0) found += c;
    }
    const auto& cost = kSequentialSearchLesson.cost;
    ASSERT_EQ(cost.size(), 3u);
    SCOPED_TRACE("n = " + std::to_string(n));
    EXPECT_EQ(cost[0].comparisons.value(n), least);
    EXPECT_EQ(cost[0].comparisons.value(n), SequentialSearchCount(values, values[0]).comparisons);
    EXPECT_NEAR(cost[1].comparisons.value(n), found / n, 1e-9);
    EXPECT_EQ(cost[2].comparisons.value(n), most);
    EXPECT_EQ(cost[2].comparisons.value(n), SequentialSearchCount(values, 1).comparisons);
  }
}

// The listings are as long as a class writes them (8 to 16 lines, the merge sort's halving
// and merging in one function 21), narrow enough for a panel beside the picture, and every
// step points into its listing.
TEST(LessonCounts, ListingsHaveEightToSixteenNarrowLinesAndEveryStepLinesOfThem) {
  struct Listing {
    const LessonScript* script;
    size_t most;
  };
  const Listing scripts[] = {
      {&kBubbleLesson, 16},           {&kInterchangeLesson, 16},
      {&kCountingLesson, 16},         {&kDirectInsertionLesson, 16},
      {&kDirectSelectionLesson, 16},  {&kBinaryInsertionLesson, 16},
      {&kBinarySearchLesson, 16},     {&kQuickLesson, 16},
      {&kMergeSortLesson, 21},        {&kMergeTwoLesson, 16},
      {&kSequentialSearchLesson, 16},
  };
  for (const auto& [script, most] : scripts) {
    SCOPED_TRACE(std::string(script->title));
    EXPECT_GE(script->listing.size(), 8u);
    EXPECT_LE(script->listing.size(), most);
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
