// The merge of two sorted vectors as a class writes it: a[1..m] and b[1..p] into c, with
// the indices i, j and k, and what is left of either copied at the end.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

constexpr std::string_view kListing[] = {
    "void interclasare(int m, int p) {",
    "  int i = 1, j = 1, k = 1;",
    "  while (i <= m && j <= p)",
    "    if (a[i] <= b[j]) {",
    "      c[k] = a[i]; i++; k++;",
    "    } else {",
    "      c[k] = b[j]; j++; k++;",
    "    }",
    "  while (i <= m) {",
    "    c[k] = a[i]; i++; k++;",
    "  }",
    "  while (j <= p) {",
    "    c[k] = b[j]; j++; k++;",
    "  }",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "i ← 1; j ← 1; k ← 1",
    "┌cât timp i ≤ m și j ≤ p execută",
    "│┌dacă a[i] ≤ b[j] atunci",
    "││ c[k] ← a[i]; i ← i + 1; k ← k + 1",
    "││altfel",
    "││ c[k] ← b[j]; j ← j + 1; k ← k + 1",
    "│└■",
    "└■",
    "┌cât timp i ≤ m execută",
    "│ c[k] ← a[i]; i ← i + 1; k ← k + 1",
    "└■",
    "┌cât timp j ≤ p execută",
    "│ c[k] ← b[j]; j ← j + 1; k ← k + 1",
    "└■",
};

using enum LessonStepKind;
// In an exercise, asked before the pair drops: which of the two goes next into c. The rest of
// a vector copied over once the other has ended asks nothing.
constexpr std::string_view kWhichGoesWords = "Care element trece acum în c?";
constexpr LessonQuestion kTakeA{LessonAsk::kFirst, kWhichGoesWords};
constexpr LessonQuestion kTakeB{LessonAsk::kSecond, kWhichGoesWords};
// In the order of MergeTwoStep. The sentences name b's length by none of its letters: {p}
// is the position in play.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 0, 0, "Sunt {n} valori: primele {m} formează vectorul a, celelalte vectorul b."},
    {kMove, 0, 0, "O singură valoare: a are m = 1 element, b niciunul, iar o singură valoare este deja sortată."},
    {kMove, {1, 2}, 1, "Interclasarea cere doi vectori ordonați: a, cu primele {m} valori, și b, cu celelalte, sunt acum ordonați crescător."},
    {kMove, {3, 4}, {2, 3}, "Compar a[{i}] = {a[p]} cu b[{j}] = {a[q]}.", {0, 0, "{a[p]} ≤ {a[q]}: a[{i}] trece în c[{k}].", 0, kTakeA}, 1},
    {kMove, {3, 4}, {2, 3}, "Compar a[{i}] = {a[p]} cu b[{j}] = {a[q]}.", {0, 0, "{a[p]} > {a[q]}: b[{j}] trece în c[{k}].", 0, kTakeB}, 1},
    {kMove, 0, 0, ""},
    {kMove, 5, 4, "c primește {a[p]}; acum i = {i}, k = {k}.", {}, 0, 1},
    {kMove, {6, 7}, {5, 6}, "c primește {a[p]}; acum j = {j}, k = {k}.", {}, 0, 1},
    {kMove, 10, 10, "Vectorul b s-a terminat: copiez în c ce a rămas din a, acum {a[p]}; i = {i}, k = {k}.", {}, 0, 1},
    {kMove, 13, 13, "Vectorul a s-a terminat: copiez în c ce a rămas din b, acum {a[p]}; j = {j}, k = {k}.", {}, 0, 1},
    {kMove, 15, 14, "Vectorul c are acum toate valorile lui a și b, în ordine crescătoare: îl așez în locul vectorului de lucru."},
    {kCloses, 15, 14, "Interclasarea s-a încheiat: c este vectorul ordonat."},
};
// clang-format on
static_assert(std::size(kSteps) == kMergeTwoDone + 1);

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz (vector descrescător)", "O(n)", {"⌊n/2⌋", MergeTwoLeastComparisons}, {"n", Elements}},
    {kOverEveryOrder, "O(n)", {"n − m/(p + 1) − p/(m + 1)", MergeTwoAverageComparisons}, {"n", Elements}},
    {"cel mai rău caz (vectorul 1, 3, 5, …, 2, 4, 6, …)",
     "O(n)",
     {"n − 1", MergeTwoMostComparisons},
     {"n", Elements}},
};

}  // namespace

const LessonScript kMergeTwoLesson{
    "Interclasarea a doi vectori ordonați",
    kListing,
    kPseudocode,
    kSteps,
    {"mutare", "mutări"},
    "vectorul ordonat",
    kCost,
};
