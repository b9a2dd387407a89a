/*
 * Animates a linear search for x through positions 1 to n, stopping at the first match. It works
 * on a copy of the vector whose aside slot holds x, so each probe is a pair of bar i and the aside
 * bar that is lifted, compared, then either slid together or dropped. The index i and the found
 * flag carry the outcome out of the loop to the closing narration and message.
 */
#include <cstdint>

#include "chart/bar_chart.h"
#include "chart/chart_marks.h"
#include "chart/lesson_listener.h"
#include "chart/press_any_key.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "demos/search_moves.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"

namespace {

constexpr TextLine kTitle{220, 290, "Cautare secventiala"};

constexpr TextLine kExplanation[] = {
    {25, 340, "Fie vectorul A= (a[1], ..., a[n]) si o valoare x. Se cere sa se"},
    {0, 360, "determine daca x se afla printre elementele lui A. Vectorul nu"},
    {0, 380, "trebuie sa fie sortat: comparam pe rand x cu a[1], a[2], ..., a[n]."},
    {0, 400, "Cautarea se incheie cu succes la primul i pentru care a[i]=x. Daca"},
    {0, 420, "am trecut de a[n] fara sa il gasim, x nu se afla in vector. Se fac"},
    {0, 440, "cel mult n comparatii, in medie (n+1)/2 cand x se afla in vector."},
};

}  // namespace

void SequentialSearchDemo(uint8_t n, ElementBuffer& elements, uint8_t x) {
  OpenLesson(kSequentialSearchLesson, n);
  // The vector is searched in the order it has; the slot holds the value searched for.
  ElementBuffer buffer = elements;
  WriteTitleAndExplanation(kTitle, kExplanation);
  // Storing x in the slot lets the lift, the drop and the narration treat it as the second of a
  // pair; the caller's buffer is untouched.
  buffer[kAsideSlot] = x;
  DrawSearchedBar(x);
  Narrate(kSequentialSearchLesson, n > 1 ? kSequentialSearchBars : kSequentialSearchBarsOne, {0, 0, 1, n},
          {{"n", n}, {"x", x}, {"i", 1}, {"gasit", 0}}, buffer);
  DrawBars(n, buffer);

  ChartMarks marks;
  uint8_t i = 1;
  bool found = false;
  // With n = 0 the body never runs and the search ends as not found.
  while (i <= n && !found) {
    // What is left to look through, i onwards.
    const LessonMarks probe{i, kAsideSlot, i, n};
    marks.MarkPart(i, n);
    marks.MarkIndices({{"i", i}});
    const bool equal = buffer[i] == x;
    Narrate(kSequentialSearchLesson, equal ? kSequentialSearchCompareEqual : kSequentialSearchCompareDiffer,
            probe, {{"i", i}, {"gasit", 0}}, buffer);
    LiftPair(i, kAsideSlot, buffer);
    // A match leaves i where it is, since the message below reports it. For 4 7 7 and x = 7, i = 1
    // differs, i = 2 matches, and position 3 is never probed.
    if (equal) {
      Narrate(kSequentialSearchLesson, kSequentialSearchSlideFound, probe, {{"gasit", 1}}, buffer);
      SlideTogether(i, buffer[i], x);
      // The two bars stay raised where they met.
      found = true;
    } else {
      // Tells i + 1 ahead of the increment, because the drop still needs the old i.
      Narrate(kSequentialSearchLesson, kSequentialSearchDrop, probe, {{"i", i + 1}}, buffer);
      DropPair(i, kAsideSlot, buffer);
      ++i;
    }
  }
  marks.Clear();
  if (found) WriteSearchMessage("valoare gasita pe pozitia " + NumberLabel(i));

  // Without a match i has run one past the end, so n = 5 narrates i = 6.
  if (found)
    Narrate(kSequentialSearchLesson, kSequentialSearchFound, {}, {{"i", i}, {"gasit", 1}}, buffer);
  else
    Narrate(kSequentialSearchLesson, kSequentialSearchNotFound, {}, {{"i", i}, {"gasit", 0}}, buffer);
  if (!found) WriteSearchMessage("valoarea " + NumberLabel(x) + " nu a fost gasita");
  WritePressAnyKey();
  ReadKey();
}
