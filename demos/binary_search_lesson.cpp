// Binary search as a class writes it, over the vector sorted first: the middle of a[st..dr]
// compared with x, and the half that may still hold x kept.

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

using enum LessonStepKind;
// In the order of BinarySearchStep.
// clang-format off
constexpr LessonStep kSteps[] = {
    {kMove, 3, "Vectorul sortat are {n} elemente: caut {x} în a[1..{n}]."},
    {kMove, 5, "Caut {x} în a[{st}..{dr}]: mijlocul este a[{p}]={a[p]} < {x}.", 1},
    {kMove, 5, "Caut {x} în a[{st}..{dr}]: mijlocul este a[{p}]={a[p]} > {x}.", 1},
    {kMove, 5, "Caut {x} în a[{st}..{dr}]: mijlocul este a[{p}]={a[p]} = {x}.", 1},
    {kMove, 6, "a[{p}] = {x}: am găsit valoarea pe poziția {p}."},
    {kMove, 7, "a[{p}]={a[p]} < {x}: x poate fi doar la dreapta, st = {st}."},
    {kMove, 8, "a[{p}]={a[p]} > {x}: x poate fi doar la stânga, dr = {dr}."},
    {kMove, 0, ""},
    {kMove, 0, ""},
    {kCloses, 6, "Valoarea {x} se află pe poziția {mij}."},
    {kCloses, 10, "st = {st} > dr = {dr}: valoarea {x} nu se află în vector."},
};
static_assert(std::size(kSteps) == kBinarySearchNotFound + 1);

double MostComparisons(int n) { return MostProbes(n); }

constexpr LessonCostCase kCost[] = {
    {"cel mai bun caz", "O(1)", {"1", One}, {}},
    {"în medie", "O(log n)", {"aproape ⌊log₂ n⌋ + 1"}, {}},
    {"cel mai rău caz", "O(log n)", {"⌊log₂ n⌋ + 1", MostComparisons}, {}},
};
// clang-format on

}  // namespace

const LessonScript kBinarySearchLesson{
    "Căutare binară", kListing, kSteps, {}, "partea în care caut", kCost,
};
