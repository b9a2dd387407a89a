// Binary search as a class writes it, over the vector sorted first: the middle of a[st..dr]
// compared with x, and the half that may still hold x kept.

#include <cmath>
#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

constexpr std::string_view kListing[] = {
    "int cautare(int a[], int n, int x) {",
    "  // a[1..n] este sortat crescător",
    "  int st = 1, dr = n, mij;",
    "  while (st <= dr) {",
    "    mij = (st + dr) / 2;",
    "    if (a[mij] == x) return mij;",
    "    if (a[mij] < x) st = mij + 1;",
    "    else dr = mij - 1;",
    "  }",
    "  return 0;",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "st ← 1; dr ← n",
    "┌cât timp st ≤ dr execută",
    "│ mij ← [(st + dr) / 2]",
    "│┌dacă a[mij] = x atunci",
    "││ returnează mij",
    "│└■",
    "│┌dacă a[mij] < x atunci",
    "││ st ← mij + 1",
    "││altfel",
    "││ dr ← mij − 1",
    "│└■",
    "└■",
    "returnează 0",
};

using enum LessonStepKind;
// The questions of an exercise: the middle of the range searched, then the half where the
// search goes on, or that it ends here.
constexpr LessonQuestion kMiddle{LessonAsk::kFirst, "Caut {x} în a[{st}..{dr}]: care este mijlocul?"};
constexpr std::string_view kHalfWords = "a[{p}] = {a[p]}, x = {x}: unde continui căutarea?";
// In the order of BinarySearchStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 3, 1, "Vectorul sortat are {n} elemente: caut {x} în a[1..{n}]."},
    {kMove, {5, 6}, {3, 4}, "Caut {x} în a[{st}..{dr}]: mijlocul este a[{p}] = {a[p]}.", {}, 1, 0, 0, kMiddle},
    {kMove, {5, 6}, {3, 4}, "Caut {x} în a[{st}..{dr}]: mijlocul este a[{p}] = {a[p]}.", {}, 1, 0, 0, kMiddle},
    {kMove, {5, 6}, {3, 4}, "Caut {x} în a[{st}..{dr}]: mijlocul este a[{p}] = {a[p]}.", {}, 1, 0, 0, kMiddle},
    {kMove, 6, 5, "a[{p}] = {x}: am găsit valoarea pe poziția {p}.", {}, 0, 0, 0, {LessonAsk::kHere, kHalfWords}},
    {kMove, 7, {7, 8}, "a[{p}] = {a[p]} < {x}: x poate fi doar la dreapta, st = {st}.", {}, 1, 0, 0, {LessonAsk::kRight, kHalfWords}},
    {kMove, {7, 8}, {7, 10}, "a[{p}] = {a[p]} > {x}: x poate fi doar la stânga, dr = {dr}.", {}, 1, 0, 0, {LessonAsk::kLeft, kHalfWords}},
    {kMove, 0, 0, ""},
    {kMove, 0, 0, ""},
    {kCloses, 6, 5, "Valoarea {x} se află pe poziția {mij}."},
    {kCloses, 10, 13, "st = {st} > dr = {dr}: valoarea {x} nu se află în vector."},
};
static_assert(std::size(kSteps) == kBinarySearchNotFound + 1);

// A probe that finds x makes one comparison, any other two: the `==` and the `<`.

// A value greater than all goes right at every probe, to the deepest: ⌊log₂ n⌋ + 1 of them.
double MostComparisons(int n) { return 2 * MostProbes(n); }

// The probes halve a[1..n] into a tree whose first L = ⌊log₂ n⌋ levels are full: a value found
// at level d cost 2d − 1 comparisons, and the levels of all n values add up to
// (L + 1)(n + 1) − 2^(L + 1) + 1.
double AverageComparisons(int n) {
  if (n < 1) return 0;
  const int levels = MostProbes(n) - 1;
  const double depths = (levels + 1.0) * (n + 1) - std::pow(2, levels + 1) + 1;
  return 2 * depths / n - 1;
}

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (x este a[(n + 1)/2])", "O(1)", {"1", One}, {}},
    {"în medie (x una dintre cele n valori)", "O(log n)", {"2((L + 1)(n + 1) − 2^(L + 1) + 1)/n − 1, L = ⌊log₂ n⌋", AverageComparisons}, {}},
    {"cel mai rău caz (x mai mare decât toate)", "O(log n)", {"2(⌊log₂ n⌋ + 1)", MostComparisons}, {}},
};
// clang-format on

}  // namespace

const LessonScript kBinarySearchLesson{
    "Căutare binară", kListing, kPseudocode, kSteps, {}, "partea în care caut", kCost,
};
