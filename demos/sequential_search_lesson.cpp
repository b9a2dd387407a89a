// Sequential search as a class writes it: a[1], a[2], ... compared with x in turn, until x is
// found or the vector ends; the vector needs no order.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

constexpr std::string_view kListing[] = {
    "int cautare(int a[], int n, int x) {",
    "  int i = 1, gasit = 0;",
    "  while (i <= n && gasit == 0) {",
    "    if (a[i] == x)",
    "      gasit = 1;",
    "    else",
    "      i = i + 1;",
    "  }",
    "  if (gasit == 1) return i;",
    "  return 0;",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "i ← 1; gasit ← 0",
    "┌cât timp i ≤ n și gasit = 0 execută",
    "│┌dacă a[i] = x atunci",
    "││ gasit ← 1",
    "││altfel",
    "││ i ← i + 1",
    "│└■",
    "└■",
    "┌dacă gasit = 1 atunci",
    "│ returnează i",
    "└■",
    "returnează 0",
};

using enum LessonStepKind;
// In an exercise, asked before each comparison: whether the search stops at this element.
constexpr std::string_view kStopsWords = "Se oprește căutarea la a[{p}] = {a[p]}?";
constexpr LessonQuestion kStops{LessonAsk::kYes, kStopsWords};
constexpr LessonQuestion kGoesOn{LessonAsk::kNo, kStopsWords};
// In the order of SequentialSearchStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 2, 1, "Sunt {n} elemente: caut {x} de la a[1] spre a[{n}]."},
    {kMove, 2, 1, "Un singur element: caut {x} doar în a[1]."},
    {kMove, {3, 4}, {2, 3}, "Compar a[{p}] = {a[p]} cu {x}.", {}, 1, 0, 0, kStops},
    {kMove, {3, 4}, {2, 3}, "Compar a[{p}] = {a[p]} cu {x}.", {}, 1, 0, 0, kGoesOn},
    {kMove, 5, 4, "a[{p}] = {x}: am găsit valoarea pe poziția {p}."},
    {kMove, {6, 7}, {5, 6}, "a[{p}] = {a[p]} ≠ {x}: trec la a[{i}]."},
    {kCloses, 9, {9, 10}, "Valoarea {x} se află pe poziția {i}."},
    {kCloses, {9, 10}, {9, 12}, "i = {i} > n = {n}: valoarea {x} nu se află în vector."},
};
static_assert(std::size(kSteps) == kSequentialSearchNotFound + 1);

// x at position p costs p comparisons; over the n values, (n + 1)/2.
double HalfTheWayOn(int n) { return (n + 1) / 2.0; }

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (x este a[1])", "O(1)", {"1", One}, {}},
    {"în medie (x una dintre cele n valori)", "O(n)", {"(n + 1)/2", HalfTheWayOn}, {}},
    {"cel mai rău caz (x nu se află în vector)", "O(n)", {"n", Elements}, {}},
};
// clang-format on

}  // namespace

const LessonScript kSequentialSearchLesson{
    "Căutare secvențială", kListing, kPseudocode, kSteps, {}, "partea în care mai caut", kCost,
};
