#include <algorithm>
#include <cstdint>

#include "chart/aside_slot.h"
#include "chart/auxiliary_row.h"
#include "chart/bar_chart.h"
#include "chart/chart_marks.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"

namespace {

constexpr TextLine kTitle{176, 270, "Interclasarea a doi vectori ordonati"};

constexpr TextLine kExplanation[] = {
    {25, 320, "Fie vectorii A= (a[1], ..., a[m]) si B= (b[1], ..., b[p]), ordonati"},
    {0, 340, "crescator; aici A are primele [(n+1)/2] valori ale vectorului si B"},
    {0, 360, "pe celelalte. Interclasarea lor da vectorul ordonat C cu m+p valori."},
    {0, 380, "Cu indicii i, j si k comparam a[i] cu b[j]; cel mai mic se copiaza"},
    {0, 400, "in c[k] si se avanseaza in vectorul din care a fost luat. Cand unul"},
    {0, 420, "dintre vectori s-a terminat, ce a ramas din celalalt se copiaza la"},
    {0, 440, "sfarsitul lui C. Sunt necesare cel mult m+p-1 comparatii."},
};

}  // namespace

void MergeTwoDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kMergeTwoLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);
  AuxiliaryRow c("c");
  c.DrawCaption();

  const uint8_t m = static_cast<uint8_t>((n + 1) / 2);
  const uint8_t p = static_cast<uint8_t>(n - m);
  const bool single = n <= 1;
  Narrate(kMergeTwoLesson, single ? kMergeTwoBarsSingle : kMergeTwoBars, {}, {{"n", n}, {"m", m}, {"p", p}},
          elements);
  DrawBars(n, elements);

  if (!single) {
    // The method asks for two sorted vectors: each half is sorted first, in one move.
    const ElementBuffer given = elements;
    std::sort(elements.bytes.begin(), elements.bytes.begin() + m);
    std::sort(elements.bytes.begin() + m, elements.bytes.begin() + n);
    Narrate(kMergeTwoLesson, kMergeTwoHalvesSorted, {}, {{"i", 1}, {"j", 1}, {"k", 1}}, elements);
    DrawBarsAnew(n, given, elements);
  }

  // a[i] stands at position i, b[j] at position m + j, c[k] in the row above position k;
  // each index is named under its bar, and one past its vector's end under none.
  uint8_t i = 1, j = 1, k = 1;
  ChartMarks marks;
  auto markIndices = [&] {
    marks.MarkIndices({{"i", i <= m ? i : 0}, {"j", j <= p ? m + j : 0}, {"k", k <= n ? k : 0}});
  };
  // c[k] = a[i] or b[j], and the indices past it, as the listing's line leaves them; the
  // names under the bars stay on the value carried and the place it goes to.
  auto carry = [&](MergeTwoStep step, bool fromA) {
    const uint8_t from = fromA ? i++ : static_cast<uint8_t>(m + j++);
    Narrate(kMergeTwoLesson, step, {from, 0}, {{"i", i}, {"j", j}, {"k", k + 1}}, elements);
    CarryIntoRow(from, k, elements, c);
    c.Set(k, elements[from]);
    ++k;
  };
  while (i <= m && j <= p) {
    const uint8_t q = static_cast<uint8_t>(m + j);
    const bool fromA = elements[i] <= elements[q];
    const LessonMarks pair{i, q};
    markIndices();
    Narrate(kMergeTwoLesson, fromA ? kMergeTwoCompareTakeA : kMergeTwoCompareTakeB, pair,
            {{"i", i}, {"j", j}, {"k", k}}, elements);
    LiftPair(i, q, elements, &c);
    Narrate(kMergeTwoLesson, kMergeTwoDrop, pair, {}, elements);
    DropPair(i, q, elements, &c);
    carry(fromA ? kMergeTwoTakeA : kMergeTwoTakeB, fromA);
  }
  while (i <= m) {
    markIndices();
    carry(kMergeTwoRestA, true);
  }
  while (j <= p) {
    markIndices();
    carry(kMergeTwoRestB, false);
  }

  // c, the result, comes down in place of the two halves.
  marks.Clear();
  for (uint8_t r = 1; r <= n; ++r) RewriteLabel(r, elements[r], c[r]);
  for (uint8_t r = 1; r <= n; ++r) elements[r] = c[r];
  Narrate(kMergeTwoLesson, kMergeTwoResult, {0, 0, 1, n}, {}, elements);
  if (n >= 1) DropRow(1, n, c);
  c.EraseCaption();
  Narrate(kMergeTwoLesson, kMergeTwoDone, {0, 0, 1, n}, {}, elements);
  ShowSortedPrompt();
}
