// Merge sort as a class writes it: the vector halved down to single elements, and two
// sorted neighbouring parts merged into the auxiliary vector b, then copied back.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

constexpr std::string_view kListing[] = {
    "void msort(int st, int dr) {",
    "  if (st == dr) return;",
    "  int m = (st + dr) / 2;",
    "  msort(st, m);",
    "  msort(m + 1, dr);",
    "  int i = st, j = m + 1, k = st;",
    "  while (i <= m && j <= dr)",
    "    if (a[i] <= a[j]) {",
    "      b[k] = a[i]; i++; k++;",
    "    } else {",
    "      b[k] = a[j]; j++; k++;",
    "    }",
    "  while (i <= m) {",
    "    b[k] = a[i]; i++; k++;",
    "  }",
    "  while (j <= dr) {",
    "    b[k] = a[j]; j++; k++;",
    "  }",
    "  for (k = st; k <= dr; k++)",
    "    a[k] = b[k];",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "msort(st, dr):",
    "┌dacă st < dr atunci",
    "│ m ← [(st + dr) / 2]",
    "│ msort(st, m)",
    "│ msort(m + 1, dr)",
    "│ i ← st; j ← m + 1; k ← st",
    "│┌cât timp i ≤ m și j ≤ dr execută",
    "││┌dacă a[i] ≤ a[j] atunci",
    "│││ b[k] ← a[i]; i ← i + 1; k ← k + 1",
    "│││altfel",
    "│││ b[k] ← a[j]; j ← j + 1; k ← k + 1",
    "││└■",
    "│└■",
    "│┌cât timp i ≤ m execută",
    "││ b[k] ← a[i]; i ← i + 1; k ← k + 1",
    "│└■",
    "│┌cât timp j ≤ dr execută",
    "││ b[k] ← a[j]; j ← j + 1; k ← k + 1",
    "│└■",
    "│┌pentru k ← st, dr execută",
    "││ a[k] ← b[k]",
    "│└■",
    "└■",
};

// What a comparison found is told on the lines that compared; the copy that follows runs the
// branch's own line.
// In an exercise, asked before the pair drops: which of the two goes next into b. What follows
// a half's end, the rest of the other copied over and b copied back, asks nothing.
constexpr std::string_view kWhichGoesWords = "Care element trece acum în b?";
constexpr LessonOutcome kLeftGoes{
    0, 0, "{a[p]} ≤ {a[q]}: a[{p}] trece în b[{k}].", 0, {LessonAsk::kFirst, kWhichGoesWords}};
constexpr LessonOutcome kRightGoes{
    0, 0, "{a[p]} > {a[q]}: a[{q}] trece în b[{k}].", 0, {LessonAsk::kSecond, kWhichGoesWords}};

using enum LessonStepKind;
// In the order of MergeSortStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 1, 1, "msort(1, {dr}): împart a[1..{dr}] în jumătăți până la câte un element, apoi interclasez jumătățile ordonate în vectorul auxiliar b."},
    {kMove, 1, 1, "msort(1, 1): vectorul are un singur element, iar o singură valoare este deja sortată."},
    {kMove, {6, 8}, {6, 8}, "Interclasez a[{st}..{m}] cu a[{j}..{dr}], ordonate amândouă, în b[{st}..{dr}]. Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", kLeftGoes, 1},
    {kMove, {6, 8}, {6, 8}, "Interclasez a[{st}..{m}] cu a[{j}..{dr}], ordonate amândouă, în b[{st}..{dr}]. Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", kRightGoes, 1},
    {kMove, {7, 8}, {7, 8}, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", kLeftGoes, 1},
    {kMove, {7, 8}, {7, 8}, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", kRightGoes, 1},
    {kMove, 0, 0, ""},
    {kMove, 9, 9, "b primește {a[p]}; acum i = {i}, k = {k}.", {}, 0, 1},
    {kMove, {10, 11}, {10, 11}, "b primește {a[p]}; acum j = {j}, k = {k}.", {}, 0, 1},
    {kMove, 14, 15, "Jumătatea din dreapta s-a terminat: copiez a[{p}] = {a[p]} în b; acum i = {i}, k = {k}.", {}, 0, 1},
    {kMove, 17, 18, "Jumătatea din stânga s-a terminat: copiez a[{p}] = {a[p]} în b; acum j = {j}, k = {k}.", {}, 0, 1},
    {kCarry, 20, 21, "Copiez înapoi: a[{p}] = b[{p}] = {a[p]}.", {}, 0, 1},
    {kCarry, 20, 21, "Copiez înapoi: a[{p}] = b[{p}] = {a[p]}; a[{st}..{dr}] este acum ordonat.", {}, 0, 1},
    {kCloses, 21, 23, "Ultima interclasare a ordonat tot vectorul a[1..{dr}]: vectorul este sortat."},
    {kCloses, 2, 2, "st = dr = 1: un singur element este deja sortat, nu am ce interclasa."},
};
// clang-format on
static_assert(std::size(kSteps) == kMergeSortSingleSorted + 1);

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (vector descrescător)",
     "O(n log n)",
     {"C(n) = C(⌈n/2⌉) + C(⌊n/2⌋) + ⌊n/2⌋", MergeSortLeastComparisons},
     {"2(n⌈log₂ n⌉ − 2^⌈log₂ n⌉ + n)", MergeSortMoves}},
    {kOverEveryOrder,
     "O(n log n)",
     {"C(n) = C(⌈n/2⌉) + C(⌊n/2⌋) + n − ⌈n/2⌉/(⌊n/2⌋ + 1) − ⌊n/2⌋/(⌈n/2⌉ + 1)", MergeSortAverageComparisons},
     {"2(n⌈log₂ n⌉ − 2^⌈log₂ n⌉ + n)", MergeSortMoves}},
    {"cel mai rău caz (jumătățile alternează la fiecare interclasare)",
     "O(n log n)",
     {"n⌈log₂ n⌉ − 2^⌈log₂ n⌉ + 1", MergeSortMostComparisons},
     {"2(n⌈log₂ n⌉ − 2^⌈log₂ n⌉ + n)", MergeSortMoves}},
};

}  // namespace

const LessonScript kMergeSortLesson{
    "Sortare prin interclasare (MergeSort)", kListing, kPseudocode, kSteps, {"mutare", "mutări"},
    "partea care se interclasează",          kCost,
};
