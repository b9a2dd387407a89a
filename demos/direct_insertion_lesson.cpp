// Direct insertion as a class writes it: a[j] set aside in temp, the greater elements of
// the ordered part shifted right one by one, temp put into the place left free.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

constexpr std::string_view kListing[] = {
    "void insertie(int a[], int n) {",
    "  int i, j, temp;",
    "  for (j = 2; j <= n; j++) {",
    "    temp = a[j];",
    "    i = j - 1;",
    "    while (i > 0 && a[i] > temp) {",
    "      a[i + 1] = a[i];",
    "      i--;",
    "    }",
    "    a[i + 1] = temp;",
    "  }",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "┌pentru j ← 2, n execută",
    "│ temp ← a[j]",
    "│ i ← j − 1",
    "│┌cât timp i > 0 și a[i] > temp execută",
    "││ a[i + 1] ← a[i]",
    "││ i ← i − 1",
    "│└■",
    "│ a[i + 1] ← temp",
    "└■",
};

using enum LessonStepKind;
// The questions of an exercise: whether each element compared shifts, then where the
// element set aside goes (the shifts follow from the answers).
constexpr std::string_view kShiftWords = "temp = {temp}: trece a[{p}] = {a[p]} cu o poziție la dreapta?";
// In the order of DirectInsertionStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 3, 1, "Sunt {n} elemente: inserez pe rând fiecare a[j], de la j = 2, în partea ordonată din stânga lui."},
    {kCarry, {4, 5}, {2, 3}, "temp = a[{p}] = {temp}: pun valoarea deoparte și caut la stânga locul ei."},
    {kMove, 6, 4, "Compar a[{p}] = {a[p]} cu temp = {temp}.", {6, 4, "{a[p]} > {temp}: a[{p}] trece cu o poziție la dreapta.", 0, {LessonAsk::kYes, kShiftWords}}, 1},
    {kMove, 6, 4, "Compar a[{p}] = {a[p]} cu temp = {temp}.", {6, 4, "{a[p]} ≤ {temp}: mă opresc, temp merge după a[{p}].", 0, {LessonAsk::kNo, kShiftWords}}, 1},
    {kMove, 0, 0, ""},
    {kCarry, {7, 8}, {5, 6}, "a[{q}] = a[{p}] = {a[p]}.", {}, 0, 1},
    {kCarry, 10, 8, "a[{q}] = temp = {temp}: a[1..{j}] este acum ordonat.", {}, 0, 0, 0, {LessonAsk::kSecond, "Pe ce poziție se inserează temp = {temp}?"}},
    {kCloses, 12, 9, "Toate elementele au fost inserate: vectorul este sortat."},
};
static_assert(std::size(kSteps) == kDirectInsertionSorted + 1);

double AverageComparisons(int n) { return HalfThePairs(n) + n - Harmonic(n); }

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (vector sortat)", "O(n)", {"n − 1", ElementsLessOne}, {"0", Nothing}},
    {kOverEveryOrder, "O(n²)", {"n(n − 1)/4 + n − Hₙ", AverageComparisons}, {"n(n − 1)/4", HalfThePairs}},
    {"cel mai rău caz (vector descrescător)", "O(n²)", {"n(n − 1)/2", EveryPair}, {"n(n − 1)/2", EveryPair}},
};
// clang-format on

}  // namespace

const LessonScript kDirectInsertionLesson{
    "Sortare prin inserție directă", kListing,          kPseudocode, kSteps,
    {"deplasare", "deplasări"},      "partea ordonată", kCost,
};
