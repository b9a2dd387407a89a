#include <utility>
#include <vector>

#include "chart/bar_chart.h"
#include "chart/chart_marks.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"

namespace {

constexpr TextLine kTitle{200, 270, "Sortare rapida (QuickSort)"};

constexpr TextLine kExplanation[] = {
    {25, 320, "Metoda divide et impera. Functia poz aseaza a[st] pe locul lui"},
    {0, 340, "final k: i pleaca de la st si j de la dr, unul spre altul; se compara"},
    {0, 360, "a[i] cu a[j] si numai daca a[i]>a[j] se interschimba, iar pasii di"},
    {0, 380, "si dj (la inceput 0 si 1) isi schimba valorile. Cand i=j, k=i. Apoi"},
    {0, 400, "se sorteaza la fel a[st..k-1] si a[k+1..dr]. In medie se fac circa"},
    {0, 420, "1,39 n log2 n comparatii; pentru un vector sortat, n(n-1)/2."},
};

using Part = std::pair<int, int>;

// One call of poz on a[st..dr], st < dr, as the listing runs it; returns k.
int Partition(ElementBuffer& a, int st, int dr, ChartMarks& marks) {
  int i = st, j = dr, di = 0, dj = 1;
  marks.MarkIndices({{"i", i}, {"j", j}});
  while (i < j) {
    const auto p = static_cast<uint8_t>(i), q = static_cast<uint8_t>(j);
    const bool exchange = a[p] > a[q];
    const LessonMarks pair{i, j, st, dr};
    Narrate(kQuickLesson, exchange ? kQuickCompareExchange : kQuickCompareKeep, pair,
            {{"st", st}, {"dr", dr}, {"i", i}, {"j", j}, {"di", di}, {"dj", dj}}, a);
    LiftPair(p, q, a);
    if (exchange) {
      std::swap(di, dj);
      Narrate(kQuickLesson, kQuickExchange, pair, {{"di", di}, {"dj", dj}}, a);
      SwapLiftedPair(p, q, a);
      std::swap(a[p], a[q]);
    }
    const int nextI = i + di, nextJ = j - dj;
    const bool met = nextI >= nextJ;
    Narrate(kQuickLesson, met ? kQuickDropPlaced : kQuickDrop, pair, {{"i", nextI}, {"j", nextJ}}, a);
    DropPair(p, q, a);
    i = nextI;
    j = nextJ;
    marks.MarkIndices({{"i", i}, {"j", j}});
  }
  return i;
}

}  // namespace

void QuickSortDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kQuickLesson, n);
  WriteTitleAndExplanation(kTitle, kExplanation);
  ChartMarks marks;

  Narrate(kQuickLesson, n > 1 ? kQuickBars : kQuickBarsOne, {0, 0, 1, n}, {{"n", n}, {"st", 1}, {"dr", n}},
          elements);
  DrawBars(n, elements);

  // The recursion as the calls would make it: the left part first, the right one waiting.
  std::vector<Part> waiting{{1, n}};
  while (!waiting.empty()) {
    const auto [st, dr] = waiting.back();
    waiting.pop_back();
    if (st > dr) continue;
    if (st == dr) {
      // A part of one value: it already stands where it stays.
      marks.MarkSettled(st);
      continue;
    }
    marks.MarkWaitingParts(waiting);
    marks.MarkPart(st, dr);
    const int k = Partition(elements, st, dr, marks);
    marks.MarkSettled(k);
    waiting.emplace_back(k + 1, dr);
    waiting.emplace_back(st, k - 1);
  }

  marks.Clear();
  // Back in the first call, whose part is the whole vector; poz's indices are gone.
  Narrate(kQuickLesson, n > 1 ? kQuickSorted : kQuickSortedOne, {0, 0, 1, n},
          {{"st", 1}, {"dr", n}, {"i", kNoValue}, {"j", kNoValue}, {"di", kNoValue}, {"dj", kNoValue}},
          elements);
  ShowSortedPrompt();
}
