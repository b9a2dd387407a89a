// QuickSort as Romanian textbooks write it: poz places a[st] at its final place k, i and j
// walking towards each other by the steps di and dj, which trade places at every exchange.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

constexpr std::string_view kListing[] = {
    "int poz(int a[], int st, int dr) {",
    "  int i = st, j = dr, di = 0, dj = 1;",
    "  while (i < j) {",
    "    if (a[i] > a[j]) {",
    "      swap(a[i], a[j]); swap(di, dj);",
    "    }",
    "    i = i + di; j = j - dj;",
    "  }",
    "  return i;",
    "}",
    "void quick(int a[], int st, int dr) {",
    "  if (st >= dr) return;",
    "  int k = poz(a, st, dr);",
    "  quick(a, st, k - 1);",
    "  quick(a, k + 1, dr);",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "subprogram poz(st, dr)",
    " i ← st; j ← dr; di ← 0; dj ← 1",
    "┌cât timp i < j execută",
    "│┌dacă a[i] > a[j] atunci",
    "││ a[i] ↔ a[j]; di ↔ dj",
    "│└■",
    "│ i ← i + di; j ← j − dj",
    "└■",
    " returnează i",
    "subprogram quick(st, dr)",
    "┌dacă st < dr atunci",
    "│ k ← poz(st, dr)",
    "│ quick(st, k − 1)",
    "│ quick(k + 1, dr)",
    "└■",
};

using enum LessonStepKind;
// The questions of an exercise: which pair poz compares, whether it exchanges them and, where
// i and j meet after an exchange, the place k where the pivot ends.
constexpr LessonQuestion kWhichPair{LessonAsk::kPair, "Ce două elemente compar acum?"};
constexpr std::string_view kExchangeWords = "Se interschimbă a[{p}] = {a[p]} și a[{q}] = {a[q]}?";
constexpr LessonQuestion kExchanged{LessonAsk::kYes, kExchangeWords};
constexpr LessonQuestion kKept{LessonAsk::kNo, kExchangeWords};
constexpr LessonQuestion kPivotPlace{LessonAsk::kCount,
                                     "i și j se întâlnesc: pe ce poziție k ajunge pivotul?", "i"};
// In the order of QuickStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, {11, 13}, {10, 12}, "Sunt {n} elemente: poz așază a[1] pe locul lui final k, apoi sortez la fel cele două părți."},
    {kMove, 11, 10, "Un singur element: vectorul este deja sortat."},
    {kMove, {3, 4}, {3, 4}, "În a[{st}..{dr}]: i = {i}, j = {j}; compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {4, 4, "{a[p]} > {a[q]}: le interschimb și di, dj își schimbă valorile.", 0, kExchanged}, 1, 0, 0, kWhichPair},
    {kMove, {3, 4}, {3, 4}, "În a[{st}..{dr}]: i = {i}, j = {j}; compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {4, 4, "{a[p]} ≤ {a[q]}: rămân pe loc.", 0, kKept}, 1, 0, 0, kWhichPair},
    {kMove, 5, 5, "a[{p}] ↔ a[{q}], apoi di = {di}, dj = {dj}.", {}, 0, 1},
    {kMove, 7, 7, "i = {i}, j = {j}."},
    {kMove, {7, 9}, {7, 9}, "i = j = {i}: a[{i}] a ajuns pe locul lui final, k = {i}.", {}, 0, 0, 0, kPivotPlace},
    {kCloses, 16, 15, "Fiecare parte a fost împărțită până la un element: vectorul este sortat."},
    {kCloses, 12, 11, "st = dr: nu este nimic de împărțit."},
};
static_assert(std::size(kSteps) == kQuickSortedOne + 1);

// The least comparisons: every poz leaves its pivot in the middle, parts of ⌊(n − 1)/2⌋ and
// ⌈(n − 1)/2⌉ values.
double HalvesComparisons(int n) {
  if (n < 2) return 0;
  return n - 1 + HalvesComparisons((n - 1) / 2) + HalvesComparisons(n / 2);
}

// poz on m values makes m − 1 comparisons; over every order the pivot's place is any of the
// m, and each part is again in every order alike: C(n) = 2(n + 1)Hₙ − 4n.
double AverageComparisons(int n) { return n < 1 ? 0 : 2 * (n + 1) * Harmonic(n) - 4 * n; }

// poz on m ≥ 2 values in every order makes (2m − 1)/6 exchanges on average, which adds up
// as the comparisons do to (2/3)(n + 1)Hₙ − (11/9)(n + 1) + 7/6.
double AverageExchanges(int n) {
  if (n < 2) return 0;
  return 2.0 / 3 * (n + 1) * Harmonic(n) - 11.0 / 9 * (n + 1) + 7.0 / 6;
}

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (pivotul ajunge mereu la mijloc)", "O(n log n)", {"B(n) = n − 1 + B(⌊(n − 1)/2⌋) + B(⌈(n − 1)/2⌉)", HalvesComparisons}, {"după ordinea valorilor din fiecare parte"}},
    {kOverEveryOrder, "O(n log n)", {"2(n + 1)Hₙ − 4n, Hₙ = 1 + 1/2 + … + 1/n", AverageComparisons}, {"(2/3)(n + 1)Hₙ − (11/9)(n + 1) + 7/6", AverageExchanges}},
    {"cel mai rău caz (vector sortat)", "O(n²)", {"n(n − 1)/2", EveryPair}, {"0", Nothing}},
};
// clang-format on

}  // namespace

const LessonScript kQuickLesson{
    "Sortare rapidă (QuickSort)", kListing, kPseudocode, kSteps, {"interschimbare", "interschimbări"},
    "partea pe care o împart",    kCost,
};
