// Direct selection as a class writes it: the smallest of a[i..n] found by comparing with
// min, then exchanged into place when it is not there already.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

// Describes direct selection for display, as data that DirectSelectionDemo walks through by step
// index. One pass of the outer loop takes a first candidate, compares the rest with it, and
// exchanges only if the minimum lies elsewhere. The drop step serves both after a comparison and
// after an exchange, so its row has no listing line and no sentence.
constexpr std::string_view kListing[] = {
    "void selectie(int a[], int n) {",
    "  int i, j, k, min, aux;",
    "  for (i = 1; i < n; i++) {",
    "    min = a[i]; k = i;",
    "    for (j = i + 1; j <= n; j++)",
    "      if (a[j] < min) {",
    "        min = a[j];",
    "        k = j;",
    "      }",
    "    if (k != i) {",
    "      aux = a[i];",
    "      a[i] = a[k];",
    "      a[k] = aux;",
    "    }",
    "  }",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "┌pentru i ← 1, n − 1 execută",
    "│ min ← a[i]; k ← i",
    "│┌pentru j ← i + 1, n execută",
    "││┌dacă a[j] < min atunci",
    "│││ min ← a[j]",
    "│││ k ← j",
    "││└■",
    "│└■",
    "│┌dacă k ≠ i atunci",
    "││ aux ← a[i]",
    "││ a[i] ← a[k]",
    "││ a[k] ← aux",
    "│└■",
    "└■",
};

using enum LessonStepKind;
// The questions of an exercise: whether each element compared is a new minimum, then where
// the minimum of the part stands.
constexpr std::string_view kSmallerWords = "min = {min}: este a[{p}] = {a[p]} un minim nou?";
// In the order of DirectSelectionStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 3, 1, "Sunt {n} elemente: în etapa i caut minimul dintre a[i], ..., a[n] și îl aduc pe locul i."},
    {kCarry, 4, 2, "min = a[{p}] = {min}, k = {k}: pornesc de la primul element rămas."},
    {kMove, 6, 4, "Compar a[{p}] = {a[p]} cu min = {min}.", {6, 4, "{a[p]} < {min}: am găsit un minim nou.", 0, {LessonAsk::kYes, kSmallerWords}}, 1},
    {kMove, 6, 4, "Compar a[{p}] = {a[p]} cu min = {min}.", {6, 4, "{a[p]} ≥ {min}: minimul rămâne.", 0, {LessonAsk::kNo, kSmallerWords}}, 1},
    {kMove, 0, 0, ""},
    {kCarry, {7, 8}, {5, 6}, "min = a[{p}] = {min}, k = {k}."},
    {kMove, 10, 9, "k = {k} ≠ i = {i}: aduc minimul a[{q}] = {a[q]} pe locul {p}.", {}, 0, 0, 0, {LessonAsk::kSecond, "Pe ce poziție este minimul dintre a[{p}], ..., a[{n}]?"}},
    {kMove, {11, 13}, {10, 12}, "aux = {aux}: a[{p}] primește {a[q]}, a[{q}] primește {a[p]}.", {}, 0, 1},
    {kCloses, 16, 14, "Fiecare loc a primit minimul celor rămase: vectorul este sortat."},
};
// Catches a missing or extra row, not a misplaced one.
static_assert(std::size(kSteps) == kDirectSelectionSorted + 1);

// With distinct values in random order, the minimum of r remaining elements is already first with
// chance 1/r. Summing 1 − 1/r for r = 2 to n gives n − Hₙ, about 1.92 for n = 4.
double AverageExchanges(int n) { return n - Harmonic(n); }

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (vector sortat)", "O(n²)", {"n(n − 1)/2", EveryPair}, {"0", Nothing}},
    {kOverEveryOrder, "O(n²)", {"n(n − 1)/2", EveryPair}, {"n − Hₙ", AverageExchanges}},
    {"cel mai rău caz (vectorul 2, 3, …, n, 1)", "O(n²)", {"n(n − 1)/2", EveryPair}, {"n − 1", ElementsLessOne}},
};
// clang-format on

}  // namespace

const LessonScript kDirectSelectionLesson{
    "Sortare prin selecție directă",      kListing,         kPseudocode, kSteps,
    {"interschimbare", "interschimbări"}, "la locul final", kCost,
};
