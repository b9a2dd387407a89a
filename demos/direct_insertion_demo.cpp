#include "chart/aside_slot.h"
#include "chart/bar_chart.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"

namespace {
constexpr TextLine kTitle{190, 270, "Sortare prin insertie directa"};

// The doubled blanks are part of the paragraph as it has always been shown.
constexpr TextLine kExplanation[] = {
    {25, 320, "Fie j cu proprietatea a[1]<a[2]< ... <a[j-1]. Strategia consta in"},
    {0, 340, "inserarea lui a[j] in subsirul ordonat anterior.  Pentru aceasta"},
    {0, 360, "comparam pe rand pe a[j] cu  a[j-1],  a[j-2],  ...  pana cand vom"},
    {0, 380, "ajunge la primul a[i] avand proprietatea a[i]<a[j]. Ca urmare, vom"},
    {0, 400, "insera pe a[j] dupa a[i]. Operatia de inserare implica deplasarea"},
    {0, 420, "spre dreapta a unei secvente. De aceea putem combina deplasarea si"},
    {0, 440, "compararea."},
};

// Inserts the element at j into the sorted positions 1 to j - 1.
void InsertElement(uint8_t j, ElementBuffer& elements) {
  const LessonMarks ordered{0, 0, 1, j - 1};
  elements[kAsideSlot] = elements[j];
  Narrate(kDirectInsertionLesson, kDirectInsertionSetAside, {j, kAsideSlot, 1, j - 1},
          {{"j", j}, {"temp", elements[j]}, {"i", j - 1}}, elements);
  MoveBar(j, kAsideSlot, elements);
  const uint8_t temp = elements[j];
  WriteSlotLabel(temp);

  uint8_t i = j - 1;
  bool scanning = true;
  while (i > 0 && scanning) {
    const bool shifts = elements[i] > temp;
    const LessonMarks pair{i, kAsideSlot, ordered.first, ordered.last};
    Narrate(kDirectInsertionLesson, shifts ? kDirectInsertionCompareShift : kDirectInsertionCompareStop, pair,
            {{"i", i}}, elements);
    // The pair is shown before the outcome is known, so the element that stops the scan
    // rises too.
    LiftPair(i, kAsideSlot, elements);
    Narrate(kDirectInsertionLesson, kDirectInsertionDrop, pair, {}, elements);
    DropPair(i, kAsideSlot, elements);
    if (shifts) {
      RewriteLabel(i + 1, elements[i + 1], elements[i]);
      Narrate(kDirectInsertionLesson, kDirectInsertionShift, {i, i + 1, ordered.first, ordered.last},
              {{"i", i - 1}}, elements);
      MoveBar(i, i + 1, elements);
      elements[i + 1] = elements[i];
      --i;
    } else {
      scanning = false;
    }
  }

  const uint8_t place = i + 1;
  RewriteLabel(place, elements[place], temp);
  EraseSlotLabel(temp);
  EraseSlotBar();
  SetColor(kLightGrey);
  // The bar rises out of the emptied slot: the slot keeps no bar of its own.
  elements[kAsideSlot] = temp;
  Narrate(kDirectInsertionLesson, kDirectInsertionInsert, {kAsideSlot, place, 1, j}, {{"i", i}}, elements);
  MoveBar(kAsideSlot, place, elements);
  elements[place] = temp;
}
}  // namespace

void DirectInsertionDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kDirectInsertionLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);
  Narrate(kDirectInsertionLesson, kDirectInsertionBars, {}, {{"n", n}}, elements);
  DrawBars(n, elements);
  DrawSlotCaption(kTempCaption);

  for (uint8_t j = 2; j <= n; ++j) InsertElement(j, elements);

  EraseSlotCaption(kTempCaption);
  Narrate(kDirectInsertionLesson, kDirectInsertionSorted, {0, 0, 1, n}, {{"j", n + 1}}, elements);
  ShowSortedPrompt();
}
