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

using enum LessonStepKind;
// In the order of BinaryInsertionStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 3, "Sunt {n} elemente: pentru fiecare k de la 2 caut prin înjumătățire locul lui a[k] în a[1..k-1]."},
    {kMove, 7, "Caut locul lui {temp} în a[{st}..{dr}]: mijlocul este a[{p}]={a[p]} < {temp}, caut în dreapta.", 1},
    {kMove, {8, 9}, "Caut locul lui {temp} în a[{st}..{dr}]: mijlocul este a[{p}]={a[p]} > {temp}, caut în stânga.", 1},
    {kMove, 10, "Caut locul lui {temp} în a[{st}..{dr}]: mijlocul este a[{p}]={a[p]} = {temp}, locul lui este {p}.", 1},
    {kMove, 0, ""},
    {kMove, 12, "Locul lui temp={temp} este st={st} < k={k}: pun temp deoparte și mut la dreapta elementele a[{st}], ..., a[k-1]."},
    {kMove, 13, "a[{q}] = a[{p}] = {a[p]}.", 0, 1},
    {kMove, 14, "a[{q}] = temp = {temp}: a[1..{k}] este acum ordonat."},
    {kCloses, 16, "Toate elementele au fost inserate: vectorul este sortat."},
};
// Guards the row count only: two swapped rows still compile but put the wrong sentence on a step.
static_assert(std::size(kSteps) == kBinaryInsertionSorted + 1);

// Adds the longest search in each ordered part, of 1 to n − 1 elements: for n = 5, 1 + 2 + 2 + 3 =
// 8. For n = 1 the sum stays 0.
double MostComparisons(int n) {
  int sum = 0;
  for (int m = 1; m < n; ++m) sum += MostProbes(m);
  return sum;
}

// The two best counts need different inputs: equal values end each search at once but still shift
// elements, while a sorted vector shifts none.
constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz", "O(n log n)", {"n − 1 (valori egale)", ElementsLessOne}, {"0 (vector sortat)", Nothing}},
    {"în medie", "O(n²)", {"O(n log n)"}, {"n(n − 1)/4", HalfThePairs}},
    {"cel mai rău caz", "O(n²)", {"Σ (⌊log₂ m⌋ + 1), m = 1..n − 1", MostComparisons}, {"n(n − 1)/2", EveryPair}},
};
// clang-format on

}  // namespace

const LessonScript kBinaryInsertionLesson{
    "Sortare prin inserție binară", kListing, kSteps, {"deplasare", "deplasări"}, "partea ordonată", kCost,
};
