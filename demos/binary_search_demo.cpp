#include <cstdint>
#include <string>

#include "chart/bar_chart.h"
#include "chart/lesson_listener.h"
#include "chart/press_any_key.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "demos/search_moves.h"
#include "demos/sort_ascending.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/keyboard.h"

namespace {

constexpr TextLine kTitle{240, 290, "Cautare binara"};

// The doubled blanks are part of the text: they set the words where the paragraph wants them.
constexpr TextLine kExplanation[] = {
    {25, 340, "Fie vectorul A= (a[1], ..., a[n]) si o valoare x. Se cere sa se"},
    {0, 360, "determine daca x se afla printre elementele lui A.  Daca  A  are"},
    {0, 380, "elementele sortate adica a[1]<=a[2]<= ... <=a[n] atunci comparam"},
    {0, 400, "x cu elementul din mijloc, a[i], unde i= [(n+1)/2].  Daca a[i]=x,"},
    {0, 420, "cautarea se incheie cu succes. In caz contrar cautam x in secventa"},
    {0, 440, "{a[1],a[2], ..., a[i-1]}  daca  x<a[i] sau in  {a[i+1], ..., a[n]}"},
    {0, 460, "daca x>a[i]."},
};

// The part of the vector still searched, none once it is empty.
LessonMarks Searched(int probe, int lo, int hi) {
  return {probe, probe == 0 ? 0 : kAsideSlot, lo <= hi ? lo : 0, hi};
}

}  // namespace

void BinarySearchDemo(uint8_t n, ElementBuffer& elements, uint8_t x) {
  OpenLesson(kBinarySearchLesson, n);
  // The menu's buffer stays as it came: the sorted order is this screen's alone.
  ElementBuffer buffer = elements;
  SortAscending(buffer, n);

  // The title keeps the colour the value entry left current (brown).
  WriteTitleAndExplanation(kTitle, kExplanation);
  buffer[kAsideSlot] = x;
  DrawSearchedBar(x);
  Narrate(kBinarySearchLesson, kBinarySearchBars, Searched(0, 1, n),
          {{"n", n}, {"x", x}, {"st", 1}, {"dr", n}}, buffer);
  DrawBars(n, buffer);

  bool found = false;
  uint8_t lo = 1;
  uint8_t hi = n;
  while (lo <= hi) {
    const uint8_t m = static_cast<uint8_t>((lo + hi) / 2);
    const LessonMarks probe = Searched(m, lo, hi);
    const int outcome = buffer[m] == x  ? kBinarySearchProbeEqual
                        : buffer[m] < x ? kBinarySearchProbeLess
                                        : kBinarySearchProbeGreater;
    Narrate(kBinarySearchLesson, outcome, probe, {{"st", lo}, {"dr", hi}, {"mij", m}}, buffer);
    LiftPair(m, kAsideSlot, buffer);
    // The slide shows the outcome: the value found, or the half where the search goes on.
    const int keptLo = buffer[m] < x ? m + 1 : lo;
    const int keptHi = buffer[m] > x ? m - 1 : hi;
    const LessonMarks kept = buffer[m] == x ? probe : Searched(m, keptLo, keptHi);
    const int slide = buffer[m] == x  ? kBinarySearchSlideFound
                      : buffer[m] < x ? kBinarySearchSlideRight
                                      : kBinarySearchSlideLeft;
    Narrate(kBinarySearchLesson, slide, kept, {{"st", keptLo}, {"dr", keptHi}}, buffer);
    SlideTogether(m, buffer[m], x);
    if (buffer[m] == x) {
      lo = static_cast<uint8_t>(hi + 1);
      WriteSearchMessage("valoare gasita pe pozitia " + NumberLabel(m));
      found = true;
      // The two bars stay raised where they met.
    } else {
      if (buffer[m] < x)
        lo = static_cast<uint8_t>(m + 1);
      else
        hi = static_cast<uint8_t>(m - 1);
      Narrate(kBinarySearchLesson, kBinarySearchSlideBack, kept, {}, buffer);
      SlideBack(m, buffer[m], x);
      Narrate(kBinarySearchLesson, kBinarySearchDrop, kept, {}, buffer);
      DropPair(m, kAsideSlot, buffer);
    }
  }

  if (found)
    Narrate(kBinarySearchLesson, kBinarySearchFound, {}, {}, buffer);
  else
    Narrate(kBinarySearchLesson, kBinarySearchNotFound, {}, {{"st", lo}, {"dr", hi}}, buffer);
  // Found, the message is already written, in the same magenta.
  if (!found) WriteSearchMessage("valoarea " + NumberLabel(x) + " nu a fost gasita");
  WritePressAnyKey();
  ReadKey();
}
