// Binary insertion as a class writes it: the place of a[k] in a[1..k-1] found by halving,
// an equal middle ending the search, then the shift when the place is not k itself.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

// Supplies the fixed data of one lesson: the code shown, sentences for its steps and the cost
// table, joined at the end into one script. Steps point into the listing by line number counted
// from 1, so adding or removing a listing line means renumbering them. The names in braces stand
// for values of the running sort.
constexpr std::string_view kListing[] = {
    "void insertie_binara(int a[], int n) {",
    "  int k, i, st, dr, mij, temp;",
    "  for (k = 2; k <= n; k++) {",
    "    temp = a[k]; st = 1; dr = k - 1;",
    "    while (st <= dr) {",
    "      mij = (st + dr) / 2;",
    "      if (a[mij] < temp) st = mij + 1;",
    "      else if (a[mij] > temp)",
    "        dr = mij - 1;",
    "      else { st = mij; dr = mij - 1; }",
    "    }",
    "    for (i = k; i > st; i--)",
    "      a[i] = a[i - 1];",
    "    a[st] = temp;",
    "  }",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "┌pentru k ← 2, n execută",
    "│ temp ← a[k]; st ← 1; dr ← k − 1",
    "│┌cât timp st ≤ dr execută",
    "││ mij ← [(st + dr) / 2]",
    "││┌dacă a[mij] < temp atunci",
    "│││ st ← mij + 1",
    "│││altfel",
    "│││┌dacă a[mij] > temp atunci",
    "││││ dr ← mij − 1",
    "││││altfel",
    "││││ st ← mij; dr ← mij − 1",
    "│││└■",
    "││└■",
    "│└■",
    "│┌pentru i ← k, st + 1, −1 execută",
    "││ a[i] ← a[i − 1]",
    "│└■",
    "│ a[st] ← temp",
    "└■",
};

using enum LessonStepKind;
// The questions of an exercise: the middle of the range searched, then the half where the
// search goes on (the shifts and the insertion follow from the search).
constexpr LessonQuestion kMiddle{LessonAsk::kFirst,
                                 "Caut locul lui temp = {temp} în a[{st}..{dr}]: care este mijlocul?"};
constexpr std::string_view kHalfWords = "a[{p}] = {a[p]}, temp = {temp}: unde continui căutarea?";
// In the order of BinaryInsertionStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 3, 1, "Sunt {n} elemente: pentru fiecare k de la 2 caut prin înjumătățire locul lui a[k] în a[1..k-1]."},
    {kMove, {6, 7}, {4, 5}, "Caut locul lui temp = {temp} în a[{st}..{dr}]: mijlocul este a[{p}] = {a[p]}.", {7, 6, "{a[p]} < {temp}: caut în dreapta, st = {st}.", 0, {LessonAsk::kRight, kHalfWords}}, 1, 0, 0, kMiddle},
    {kMove, {6, 7}, {4, 5}, "Caut locul lui temp = {temp} în a[{st}..{dr}]: mijlocul este a[{p}] = {a[p]}.", {{8, 9}, {7, 9}, "{a[p]} > {temp}: caut în stânga, dr = {dr}.", 1, {LessonAsk::kLeft, kHalfWords}}, 1, 0, 0, kMiddle},
    {kMove, {6, 7}, {4, 5}, "Caut locul lui temp = {temp} în a[{st}..{dr}]: mijlocul este a[{p}] = {a[p]}.", {10, {10, 11}, "{a[p]} = {temp}: st = {st} și dr = {dr} încheie căutarea, locul lui este {st}.", 1, {LessonAsk::kHere, kHalfWords}}, 1, 0, 0, kMiddle},
    {kMove, 0, 0, ""},
    {kCarry, 12, 15, "Locul lui temp = {temp} este st = {st} < k = {k}: pun temp deoparte și mut la dreapta elementele a[{st}], ..., a[k-1]."},
    {kCarry, 13, 16, "a[{q}] = a[{p}] = {a[p]}.", {}, 0, 1},
    {kCarry, 14, 18, "a[{q}] = temp = {temp}: a[1..{k}] este acum ordonat."},
    {kCloses, 16, 19, "Toate elementele au fost inserate: vectorul este sortat."},
};
// Guards the row count only: two swapped rows still compile but put the wrong sentence on a step.
static_assert(std::size(kSteps) == kBinaryInsertionSorted + 1);

// A probe that goes right makes one comparison, one that goes left (or finds an equal
// value) two: the `if` and the `else if`.

// Sorted, every search goes right to the end of a[1..m]: ⌊log₂ m⌋ + 1 probes.
double SortedComparisons(int n) {
  int sum = 0;
  for (int m = 1; m < n; ++m) sum += MostProbes(m);
  return sum;
}

// Falling, every search goes left to the start: ⌊log₂(m + 1)⌋ probes of two comparisons.
double FallingComparisons(int n) {
  int sum = 0;
  for (int m = 1; m < n; ++m) sum += 2 * (MostProbes(m + 1) - 1);
  return sum;
}

// The comparisons of the searches into a[1..s] for all s + 1 places a new value may have:
// the middle probe sends the places left of it on with two comparisons, the others with one.
int EveryPlaceComparisons(int s) {
  if (s == 0) return 0;
  const int left = (s - 1) / 2;
  const int right = s - 1 - left;
  return 2 * (left + 1) + (right + 1) + EveryPlaceComparisons(left) + EveryPlaceComparisons(right);
}

// Over every order of distinct values, the k-th value's place among the first k is any of
// the k equally often.
double AverageComparisons(int n) {
  double sum = 0;
  for (int m = 1; m < n; ++m) sum += EveryPlaceComparisons(m) / (m + 1.0);
  return sum;
}

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (vector sortat)", "O(n log n)", {"Σ (⌊log₂ m⌋ + 1), m = 1..n − 1", SortedComparisons}, {"0", Nothing}},
    {kOverEveryOrder, "O(n²)", {"Σ (media căutării în m valori), m = 1..n − 1", AverageComparisons}, {"n(n − 1)/4", HalfThePairs}},
    // Some orders make a few more comparisons; none makes more shifts.
    {"cel mai rău caz (vector descrescător)", "O(n²)", {"2 · Σ ⌊log₂(m + 1)⌋, m = 1..n − 1", FallingComparisons}, {"n(n − 1)/2", EveryPair}},
};
// clang-format on

}  // namespace

const LessonScript kBinaryInsertionLesson{
    "Sortare prin inserție binară", kListing,          kPseudocode, kSteps,
    {"deplasare", "deplasări"},     "partea ordonată", kCost,
};
