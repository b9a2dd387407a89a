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
    "      if (a[i] < a[j]) k[j]++;",
    "      else k[i]++;",
    "  for (i = 1; i <= n; i++)",
    "    b[k[i]] = a[i];",
    "  for (i = 1; i <= n; i++)",
    "    a[i] = b[i];",
    "}",
};

using enum LessonStepKind;
// In the order of CountingStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, {3, 4}, "Sunt {n} elemente: fiecare pornește cu rangul k[i] = 1."},
    {kMove, 7, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {7, "{a[p]} < {a[q]}: k[{q}] crește la {k[j]}."}, 1},
    {kMove, 7, "Compar a[{p}] = {a[p]} cu a[{q}] = {a[q]}.", {8, "{a[p]} ≥ {a[q]}: k[{p}] crește la {k[i]}."}, 1},
    {kMove, 0, ""},
    {kCloses, {9, 12}, "Fiecare a[i] trece în b pe locul k[i]: b este vectorul sortat.", {}, 0, 0, 1},
};
static_assert(std::size(kSteps) == kCountingPlaced + 1);

constexpr LessonCostCase kCost[] = {
    {"în orice caz", "O(n²)", {"n(n − 1)/2", EveryPair}, {"n", Elements}},
};
// clang-format on

}  // namespace

const LessonScript kCountingLesson{
    "Sortare prin numărare", kListing, kSteps, {"atribuire în b", "atribuiri în b"}, "", kCost,
};
