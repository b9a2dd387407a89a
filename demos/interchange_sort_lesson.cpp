// Sorting by interchange as a class writes it: every pair (i, j), i < j, in stage order.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

// kSteps points into this array by line number from 1: 5 is the comparison, 6 to 8 the exchange.
// Adding or removing a line shifts them.
constexpr std::string_view kListing[] = {
    "void interschimbare(int a[], int n) {",
    "  int i, j, aux;",
    "  for (i = 1; i < n; i++)",
    "    for (j = i + 1; j <= n; j++)",
    "      if (a[i] > a[j]) {",
    "        aux = a[i];",
    "        a[i] = a[j];",
    "        a[j] = aux;",
    "      }",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "┌pentru i ← 1, n − 1 execută",
    "│┌pentru j ← i + 1, n execută",
    "││┌dacă a[i] > a[j] atunci",
    "│││ aux ← a[i]",
    "│││ a[i] ← a[j]",
    "│││ a[j] ← aux",
    "││└■",
    "│└■",
    "└■",
};

using enum LessonStepKind;
// The questions of an exercise: which pair is compared, then whether it is exchanged.
constexpr LessonQuestion kWhichPair{LessonAsk::kPair, "Ce două elemente compar acum?"};
// One wording serves both outcomes, so the question does not give the answer away.
constexpr std::string_view kExchangeWords = "Se interschimbă a[{p}] = {a[p]} și a[{q}] = {a[q]}?";
constexpr LessonQuestion kExchanged{LessonAsk::kYes, kExchangeWords};
// Equal values land here too, as only a strictly greater a[i] is exchanged.
constexpr LessonQuestion kKept{LessonAsk::kNo, kExchangeWords};
// In the order of InterchangeStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, {3, 4}, {1, 2}, "Sunt {n} elemente: în etapa i compar a[i] cu fiecare element din dreapta lui."},
    {kMove, 5, 3, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {5, 3, "{a[p]} > {a[q]}: le interschimb.", 0, kExchanged}, 1, 0, 0, kWhichPair},
    {kMove, 5, 3, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {5, 3, "{a[p]} ≤ {a[q]}: rămân pe loc.", 0, kKept}, 1, 0, 0, kWhichPair},
    {kMove, {6, 8}, {4, 6}, "aux = {aux}: a[{p}] primește {a[q]}, a[{q}] primește {a[p]}.", {}, 0, 1},
    {kMove, 0, 0, ""},
    {kCloses, 10, 9, "Toate perechile au fost comparate: vectorul este sortat."},
};
// Catches a missing row (5 + 1 = 6), but not two rows in the wrong order.
static_assert(std::size(kSteps) == kInterchangeSorted + 1);

// The loops ignore the values, so n = 4 takes 6 comparisons in any order. Elements between i and j
// are no smaller than a[i] by then, so with distinct values an exchange removes exactly one
// inversion: for n = 4 that gives 0, 3 and 6.
constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (vector sortat)", "O(n²)", {"n(n − 1)/2", EveryPair}, {"0", Nothing}},
    {kOverEveryOrder, "O(n²)", {"n(n − 1)/2", EveryPair}, {"n(n − 1)/4", HalfThePairs}},
    {"cel mai rău caz (vector descrescător)", "O(n²)", {"n(n − 1)/2", EveryPair}, {"n(n − 1)/2", EveryPair}},
};
// clang-format on

}  // namespace

// A const is local to its file by default; the extern declaration in demos/lessons.h lets the
// demonstration reach this one.
const LessonScript kInterchangeLesson{
    "Sortare prin interschimbare",        kListing,         kPseudocode, kSteps,
    {"interschimbare", "interschimbări"}, "la locul final", kCost,
};
