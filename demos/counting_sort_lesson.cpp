// Sorting by counting as a class writes it: ranks from every pair (i, j), i < j, then each
// element placed by its rank in b.

#include <iterator>

#include "demos/lesson_costs.h"
#include "demos/lessons.h"

namespace {

constexpr std::string_view kListing[] = {
    "void numarare(int a[], int n) {",
    "  int i, j, k[11], b[11];",
    "  for (i = 1; i <= n; i++)",
    "    k[i] = 1;",
    "  for (j = 2; j <= n; j++)",
    "    for (i = 1; i < j; i++)",
    "      if (a[i] < a[j])",
    "        k[j]++;",
    "      else",
    "        k[i]++;",
    "  for (i = 1; i <= n; i++)",
    "    b[k[i]] = a[i];",
    "  for (i = 1; i <= n; i++)",
    "    a[i] = b[i];",
    "}",
};

constexpr std::string_view kPseudocode[] = {
    "┌pentru i ← 1, n execută",
    "│ k[i] ← 1",
    "└■",
    "┌pentru j ← 2, n execută",
    "│┌pentru i ← 1, j − 1 execută",
    "││┌dacă a[i] < a[j] atunci",
    "│││ k[j] ← k[j] + 1",
    "│││altfel",
    "│││ k[i] ← k[i] + 1",
    "││└■",
    "│└■",
    "└■",
    "┌pentru i ← 1, n execută",
    "│ b[k[i]] ← a[i]",
    "└■",
    "┌pentru i ← 1, n execută",
    "│ a[i] ← b[i]",
    "└■",
};

using enum LessonStepKind;
// The questions of an exercise: which pair is compared, then the rank that grows.
constexpr LessonQuestion kWhichPair{LessonAsk::kPair, "Ce două elemente compar acum?"};
constexpr std::string_view kRankWords =
    "a[{p}] = {a[p]}, a[{q}] = {a[q]}, k[{p}] = {k[i]}, k[{q}] = {k[j]}: la cât crește rangul care crește?";
// In the order of CountingStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, {3, 4}, {1, 3}, "Sunt {n} elemente: fiecare pornește cu rangul k[i] = 1."},
    {kMove, 7, 6, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {8, 7, "{a[p]} < {a[q]}: k[{q}] crește la {k[j]}.", 0, {LessonAsk::kCount, kRankWords, "k[j]"}}, 1, 0, 0, kWhichPair},
    {kMove, 7, 6, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {{9, 10}, {8, 9}, "{a[p]} ≥ {a[q]}: k[{p}] crește la {k[i]}.", 0, {LessonAsk::kCount, kRankWords, "k[i]"}}, 1, 0, 0, kWhichPair},
    {kMove, 0, 0, ""},
    {kCloses, {11, 14}, {13, 18}, "Fiecare a[i] trece în b pe locul k[i]: b este vectorul sortat.", {}, 0, 0, 1},
};
static_assert(std::size(kSteps) == kCountingPlaced + 1);

constexpr LessonCostCase kCost[] = {
    {"în orice caz", "O(n²)", {"n(n − 1)/2", EveryPair}, {"n", Elements}},
};
// clang-format on

}  // namespace

const LessonScript kCountingLesson{
    "Sortare prin numărare", kListing, kPseudocode, kSteps, {"atribuire în b", "atribuiri în b"}, "", kCost,
};
