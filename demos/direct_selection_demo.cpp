#include <utility>

#include "chart/aside_slot.h"
#include "chart/bar_chart.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "platform/graphics.h"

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
  // The slot is still empty, so its byte takes the incoming value before the bar arrives.
  elements[kAsideSlot] = elements[i];
  MoveBar(i, kAsideSlot, elements);
  uint8_t min = elements[i];
  WriteSlotLabel(min);
  uint8_t k = i;

  for (uint8_t j = i + 1; j <= n; ++j) {
    LiftPair(j, kAsideSlot, elements);
    DropPair(j, kAsideSlot, elements);
    // Strictly smaller: of equal values the first one found stays selected.
    if (elements[j] < min) {
      EraseSlotLabel(min);
      // The slot's byte still holds the old minimum, whose bar MoveBar erases first.
      MoveBar(j, kAsideSlot, elements);
      elements[kAsideSlot] = elements[j];
      min = elements[j];
      WriteSlotLabel(min);
      k = j;
    }
  }

  if (k != i) {
    LiftPair(i, k, elements);
    SwapLiftedPair(i, k, elements);
    std::swap(elements[i], elements[k]);
    DropPair(i, k, elements);
  }
  EraseSlotLabel(min);
  EraseSlotBar();
  SetColor(kLightGrey);
}
}  // namespace

void DirectSelectionDemo(uint8_t n, ElementBuffer& elements) {
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);
  DrawBars(n, elements);
  DrawSlotCaption(kMinCaption);

  for (uint8_t i = 1; i < n; ++i) SelectInto(i, n, elements);

  EraseSlotCaption(kMinCaption);
  ShowSortedPrompt();
}
