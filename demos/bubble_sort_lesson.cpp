// The bubble sort as a class writes it, with the pass ending at the previous pass's last
// exchange as the demonstration runs it.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

// Holds what the bubble sort lesson says, while BubbleSortDemo decides when: it passes the script
// and a step's index to Narrate, with the marked pair and the current variables. A sentence may
// name only variables the demonstration has supplied by then. The exchange is narrated before the
// elements are swapped, so its {a[p]} and {a[q]} are the old values.
constexpr std::string_view kListing[] = {
    "void bule(int a[], int n) {",
    "  int m, ultim, i, aux;",
    "  m = n;",
    "  while (m != 0) {",
    "    ultim = 0;",
    "    for (i = 1; i < m; i++)",
    "      if (a[i] > a[i + 1]) {",
    "        aux = a[i];",
    "        a[i] = a[i + 1];",
    "        a[i + 1] = aux;",
    "        ultim = i;",
    "      }",
    "    m = ultim;",
    "  }",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "m ← n",
    "┌cât timp m ≠ 0 execută",
    "│ ultim ← 0",
    "│┌pentru i ← 1, m − 1 execută",
    "││┌dacă a[i] > a[i + 1] atunci",
    "│││ aux ← a[i]",
    "│││ a[i] ← a[i + 1]",
    "│││ a[i + 1] ← aux",
    "│││ ultim ← i",
    "││└■",
    "│└■",
    "│ m ← ultim",
    "└■",
};

using enum LessonStepKind;
// The questions of an exercise: which pair is compared, then whether it is exchanged.
constexpr LessonQuestion kWhichPair{LessonAsk::kPair, "Ce două elemente compar acum?"};
constexpr std::string_view kExchangeWords = "Se interschimbă a[{p}] = {a[p]} și a[{q}] = {a[q]}?";
constexpr LessonQuestion kExchanged{LessonAsk::kYes, kExchangeWords};
constexpr LessonQuestion kKept{LessonAsk::kNo, kExchangeWords};
// In the order of BubbleStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 3, 1, "Sunt {n} elemente: m = {m}, deci prima trecere compară vecinii până la a[{m}]."},
    {kMove, 7, 5, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {7, 5, "{a[p]} > {a[q]}: le interschimb.", 0, kExchanged}, 1, 0, 0, kWhichPair},
    {kMove, 7, 5, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {7, 5, "{a[p]} ≤ {a[q]}: rămân pe loc.", 0, kKept}, 1, 0, 0, kWhichPair},
    {kMove, {8, 10}, {6, 8}, "aux = {aux}: a[{p}] primește {a[q]}, a[{q}] primește {a[p]}.", {}, 0, 1},
    {kMove, 11, 9, "ultim = {ultim}: ultima interschimbare de până acum e la poziția {ultim}."},
    {kMove, 0, 0, ""},
    {kCloses, 13, 12, "m = ultim = 0: ultima trecere n-a interschimbat nimic, vectorul este sortat."},
};
// The last step's index plus one must equal the row count, so a new step needs its row too.
static_assert(std::size(kSteps) == kBubbleSorted + 1);

// A pass ends where the one before made its last exchange, so the comparisons saved depend
// on the order: over all n! orders they average n(n − 1)/2 less the sum below, over n!.
double AverageComparisons(int n) {
  double saved = 0, factorial = 1;
  for (int r = 1; r < n; ++r) {
    factorial *= r;
    double powers = 0;
    for (int k = 1; k < r; ++k) powers += std::pow(k, n - r);
    saved += factorial * powers;
  }
  return EveryPair(n) - saved / (factorial * std::max(n, 1));
}

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (vector sortat)", "O(n)", {"n − 1", ElementsLessOne}, {"0", Nothing}},
    {kOverEveryOrder, "O(n²)", {"n(n − 1)/2 − Σ r!·(1ⁿ⁻ʳ + … + (r − 1)ⁿ⁻ʳ)/n!, r = 2..n − 1", AverageComparisons}, {"n(n − 1)/4", HalfThePairs}},
    {"cel mai rău caz (vector descrescător)", "O(n²)", {"n(n − 1)/2", EveryPair}, {"n(n − 1)/2", EveryPair}},
};
// clang-format on

}  // namespace

const LessonScript kBubbleLesson{
    "Metoda bulelor", kListing, kPseudocode, kSteps, {"interschimbare", "interschimbări"},
    "la locul final", kCost,
};
