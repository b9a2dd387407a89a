#include "demos/binary_insertion_demo.h"

#include "chart/aside_slot.h"
#include "chart/bar_chart.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"

namespace {
constexpr TextLine kTitle{190, 290, "Sortare prin insertie binara"};

// The doubled blanks, and the blank missing from "binara.Se", are part of the paragraph as
// it has always been shown.
constexpr TextLine kExplanation[] = {
    {45, 340, "Fie A= (a[1], ..., a[n])  si  k= {1,2, ..., n}.  Presupunem ca"},
    {0, 360, "a[1]<=a[2]<= ... <=a[k-1]. Metoda consta in a insera pe a[k] in sirul"},
    {0, 380, "ordonat mai sus pentru  k= 2, ..., n  determinandu-i  locul  prin"},
    {0, 400, "cautare binara.Se vor deplasa cu o pozitie spre dreapta elementele"},
    {0, 420, "a[i], a[i+1], ..., a[k-1] introducand pe pozitia i elementul a[k]."},
    {0, 440, "Cand k=i nu va fi necesara nici o deplasare."},
};
}  // namespace

namespace {

// What the listing's variables hold from one insertion to the next, as the lesson shows them:
// i where the last shift loop stopped, st and dr where the last search ended (kNoValue until
// the code has set them).
struct ListingState {
  int i = kNoValue;
  int st = kNoValue;
  int dr = kNoValue;
};

uint8_t SearchPlace(uint8_t m, const ElementBuffer& elements, uint8_t x, ListingState& listing) {
  const int k = m + 1;
  uint8_t left = 1;
  uint8_t right = m;
  while (left <= right) {
    // left >= 1, so mid >= 1 and mid - 1 never wraps.
    const uint8_t mid = static_cast<uint8_t>((left + right) / 2);
    const int step = elements[mid] < x   ? kBinaryInsertionProbeLess
                     : elements[mid] > x ? kBinaryInsertionProbeGreater
                                         : kBinaryInsertionProbeEqual;
    const LessonMarks probe{mid, k, 1, m};
    Narrate(kBinaryInsertionLesson, step, probe,
            {{"k", k}, {"temp", x}, {"st", left}, {"dr", right}, {"mij", mid}, {"i", listing.i}}, elements);
    LiftPair(mid, m + 1, elements);
    if (elements[mid] < x) {
      left = mid + 1;
    } else if (elements[mid] > x) {
      right = mid - 1;
    } else {
      // An equal element ends the search: x goes in front of it.
      left = mid;
      right = mid - 1;
    }
    // The drop tells what the probe found, and where the search goes on.
    Narrate(kBinaryInsertionLesson, kBinaryInsertionDrop, probe, {{"st", left}, {"dr", right}}, elements);
    DropPair(mid, m + 1, elements);
  }
  listing.st = left;
  listing.dr = right;
  return left;
}

void ShiftInto(ElementBuffer& elements, uint8_t k, uint8_t pos, ListingState& listing) {
  // Without a shift the listing's loop stops at once, at i = k = st.
  listing.i = pos;
  if (pos == k) return;
  const int ordered = k - 1;
  const uint8_t temp = elements[k];
  elements[kAsideSlot] = temp;
  Narrate(kBinaryInsertionLesson, kBinaryInsertionSetAside, {k, kAsideSlot, 1, ordered},
          {{"k", k}, {"temp", temp}, {"st", pos}, {"dr", listing.dr}, {"i", k}}, elements);
  MoveBar(k, kAsideSlot, elements);
  WriteSlotLabel(temp);

  for (uint8_t i = k; i > pos; --i) {
    RewriteLabel(i, elements[i], elements[i - 1]);
    Narrate(kBinaryInsertionLesson, kBinaryInsertionShift, {i - 1, i, 1, ordered}, {{"i", i}}, elements);
    // For a moment the shifted value stands twice, at i - 1 and at i.
    MoveBar(i - 1, i, elements);
    elements[i] = elements[i - 1];
  }

  RewriteLabel(pos, elements[pos], elements[kAsideSlot]);
  Narrate(kBinaryInsertionLesson, kBinaryInsertionInsert, {kAsideSlot, pos, 1, k}, {{"i", pos}}, elements);
  MoveBar(kAsideSlot, pos, elements);
  elements[pos] = temp;
  EraseSlotBar();
  EraseSlotLabel(temp);
  SetColor(kLightGrey);
}

}  // namespace

uint8_t FindInsertPosition(uint8_t m, const ElementBuffer& elements, uint8_t x) {
  ListingState listing;
  return SearchPlace(m, elements, x, listing);
}

void ShiftAndInsert(ElementBuffer& elements, uint8_t k, uint8_t pos) {
  ListingState listing;
  ShiftInto(elements, k, pos, listing);
}

void BinaryInsertionDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kBinaryInsertionLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);
  // The caption stands already while the bars pause.
  DrawSlotCaption(kTempCaption);
  Narrate(kBinaryInsertionLesson, kBinaryInsertionBars, {}, {{"n", n}}, elements);
  DrawBars(n, elements);

  ListingState listing;
  for (uint8_t k = 2; k <= n; ++k) {
    const uint8_t pos = SearchPlace(k - 1, elements, elements[k], listing);
    ShiftInto(elements, k, pos, listing);
  }

  EraseSlotCaption(kTempCaption);
  Narrate(kBinaryInsertionLesson, kBinaryInsertionSorted, {0, 0, 1, n},
          {{"k", n + 1}, {"i", listing.i}, {"st", listing.st}, {"dr", listing.dr}}, elements);
  ShowSortedPrompt();
}
