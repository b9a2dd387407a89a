#include <utility>

#include "chart/aside_slot.h"
#include "chart/bar_chart.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"

namespace {
constexpr TextLine kTitle{190, 290, "Sortare prin selectie directa"};

// The doubled blanks are part of the paragraph as it has always been shown.
constexpr TextLine kExplanation[] = {
    {25, 360, "Strategia este urmatoarea: la fiecare pas se plaseaza un element"},
    {0, 380, "al vectorului pe pozitia sa finala.  La primul  pas  se  determina"},
    {0, 400, "a[k]= min{a[1], ..., a[n]} si se efectueaza a[1] <-> a[k]. In general"},
    {0, 420, "la pasul i (i= 1, ..., n-1) se determina  a[k]= min{a[i], ..., a[n]}"},
    {0, 440, "si se efectueaza a[i] <-> a[k]."},
};

// Brings the smallest of the elements i to n to position i.
void SelectInto(uint8_t i, uint8_t n, ElementBuffer& elements) {
  // Positions before i already hold their final values.
  const int settledFirst = i > 1 ? 1 : 0;
  const int settledLast = i - 1;
  // The slot is still empty, so its byte takes the incoming value before the bar arrives.
  elements[kAsideSlot] = elements[i];
  // j stands past n from the stage before, if there was one.
  Narrate(kDirectSelectionLesson, kDirectSelectionTakeFirst, {i, kAsideSlot, settledFirst, settledLast},
          {{"i", i}, {"min", elements[i]}, {"k", i}, {"j", i > 1 ? n + 1 : kNoValue}}, elements);
  MoveBar(i, kAsideSlot, elements);
  uint8_t min = elements[i];
  WriteSlotLabel(min);
  uint8_t k = i;

  for (uint8_t j = i + 1; j <= n; ++j) {
    // Strictly smaller: of equal values the first one found stays selected.
    const bool smaller = elements[j] < min;
    const LessonMarks pair{j, kAsideSlot, settledFirst, settledLast};
    Narrate(kDirectSelectionLesson, smaller ? kDirectSelectionCompareSmaller : kDirectSelectionCompareKeep,
            pair, {{"j", j}}, elements);
    LiftPair(j, kAsideSlot, elements);
    Narrate(kDirectSelectionLesson, kDirectSelectionDrop, pair, {}, elements);
    DropPair(j, kAsideSlot, elements);
    if (smaller) {
      EraseSlotLabel(min);
      Narrate(kDirectSelectionLesson, kDirectSelectionNewMinimum, pair, {{"min", elements[j]}, {"k", j}},
              elements);
      // The slot's byte still holds the old minimum, whose bar MoveBar erases first.
      MoveBar(j, kAsideSlot, elements);
      elements[kAsideSlot] = elements[j];
      min = elements[j];
      WriteSlotLabel(min);
      k = j;
    }
  }

  if (k != i) {
    const LessonMarks exchanged{i, k, settledFirst, settledLast};
    Narrate(kDirectSelectionLesson, kDirectSelectionLiftForExchange, exchanged, {{"j", n + 1}}, elements);
    LiftPair(i, k, elements);
    Narrate(kDirectSelectionLesson, kDirectSelectionExchange, exchanged, {{"aux", elements[i]}}, elements);
    SwapLiftedPair(i, k, elements);
    std::swap(elements[i], elements[k]);
    Narrate(kDirectSelectionLesson, kDirectSelectionDrop, {i, k, 1, i}, {}, elements);
    DropPair(i, k, elements);
  }
  EraseSlotLabel(min);
  EraseSlotBar();
  SetColor(kLightGrey);
}
}  // namespace

void DirectSelectionDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kDirectSelectionLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);
  Narrate(kDirectSelectionLesson, kDirectSelectionBars, {}, {{"n", n}}, elements);
  DrawBars(n, elements);
  DrawSlotCaption(kMinCaption);

  for (uint8_t i = 1; i < n; ++i) SelectInto(i, n, elements);

  EraseSlotCaption(kMinCaption);
  Narrate(kDirectSelectionLesson, kDirectSelectionSorted, {0, 0, 1, n},
          {{"i", n}, {"j", n > 1 ? n + 1 : kNoValue}}, elements);
  ShowSortedPrompt();
}
