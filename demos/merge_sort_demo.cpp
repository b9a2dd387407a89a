/*
 * Animates a merge sort of positions 1 to n, sorting the caller's buffer in place while bars,
 * index marks and narration follow along. Sort halves a range down to single elements and calls
 * Merge on the way back up; Merge fills the auxiliary row through Carry and then copies it back.
 * Narrate calls are interleaved with the drawing calls, so moving one changes which values the
 * step's text is given. The row's caption is drawn before the sort and erased after it.
 */
#include <cstdint>

#include "chart/aside_slot.h"
#include "chart/auxiliary_row.h"
#include "chart/bar_chart.h"
#include "chart/chart_marks.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"

namespace {

constexpr TextLine kTitle{172, 270, "Sortare prin interclasare (MergeSort)"};

constexpr TextLine kExplanation[] = {
    {25, 320, "Metoda foloseste tehnica divide et impera. Vectorul a[st..dr] se"},
    {0, 340, "imparte in jumatatile a[st..m] si a[m+1..dr], unde m= [(st+dr)/2],"},
    {0, 360, "care se sorteaza la fel, pana raman secvente de cate un element."},
    {0, 380, "Doua jumatati sortate se interclaseaza in vectorul auxiliar b: se"},
    {0, 400, "compara a[i] cu a[j], cel mai mic trece in b[k], iar ce ramane din"},
    {0, 420, "una dintre ele se copiaza la sfarsit; apoi b[st..dr] revine in a."},
    {0, 440, "Sunt necesare cel mult n[log n] comparatii, in orice ordine."},
};

// The merge sort of the vector's positions, with the auxiliary vector b drawn above them.
class MergeSorter {
 public:
  explicit MergeSorter(ElementBuffer& a) : a_(a) {}

  const AuxiliaryRow& Row() const { return b_; }

  // Needs st <= dr: only equality ends the recursion, so an empty range would never stop. The
  // midpoint rounds down, giving the left part the extra element: 1..5 splits into 1..3 and 4..5.
  void Sort(uint8_t st, uint8_t dr) {
    if (st == dr) return;
    const uint8_t m = static_cast<uint8_t>((st + dr) / 2);
    Sort(st, m);
    Sort(static_cast<uint8_t>(m + 1), dr);
    Merge(st, m, dr);
  }

 private:
  // a[st..m] and a[m + 1..dr] are sorted; merges them into b[st..dr], then copies b back.
  void Merge(uint8_t st, uint8_t m, uint8_t dr) {
    uint8_t i = st, j = static_cast<uint8_t>(m + 1), k = st;
    marks_.MarkPart(st, dr);
    // An index past its half names no bar.
    auto markIndices = [&] { marks_.MarkIndices({{"i", i <= m ? i : 0}, {"j", j <= dr ? j : 0}, {"k", k}}); };
    // True only for the first comparison of this merge, which picks the step that also introduces
    // the two halves.
    bool opening = true;
    while (i <= m && j <= dr) {
      markIndices();
      // On equal values the left one goes first, which keeps the sort stable.
      const bool left = a_[i] <= a_[j];
      const MergeSortStep step = opening ? (left ? kMergeSortOpenTakeLeft : kMergeSortOpenTakeRight)
                                         : (left ? kMergeSortCompareTakeLeft : kMergeSortCompareTakeRight);
      const LessonMarks pair{i, j, st, dr};
      Narrate(kMergeSortLesson, step, pair, {{"st", st}, {"dr", dr}, {"m", m}, {"i", i}, {"j", j}, {"k", k}},
              a_);
      LiftPair(i, j, a_, &b_);
      Narrate(kMergeSortLesson, kMergeSortDrop, pair, {}, a_);
      DropPair(i, j, a_, &b_);
      // The source position is saved before its index advances, because Carry needs both the old
      // position and the advanced i and j.
      const uint8_t from = left ? i++ : j++;
      Carry(left ? kMergeSortTakeLeft : kMergeSortTakeRight, from, k++, st, dr, i, j);
      opening = false;
    }
    // At most one of the two rest loops runs. Merging 2 5 with 3 4 takes 2, 3 and 4, which ends
    // the right half, and this loop then carries the 5.
    while (i <= m) {
      markIndices();
      const uint8_t from = i++;
      Carry(kMergeSortRestLeft, from, k++, st, dr, i, j);
    }
    while (j <= dr) {
      markIndices();
      const uint8_t from = j++;
      Carry(kMergeSortRestRight, from, k++, st, dr, i, j);
    }
    for (k = st; k <= dr; ++k) {
      marks_.MarkIndices({{"k", k}});
      // The label needs the old and the new value, so it is rewritten before the assignment; the
      // narration comes after it and sees the new a[k].
      RewriteLabel(k, a_[k], b_[k]);
      a_[k] = b_[k];
      Narrate(kMergeSortLesson, k == dr ? kMergeSortCopyBackLast : kMergeSortCopyBack, {k, 0, st, dr},
              {{"k", k}}, a_);
      DropFromRow(k, b_);
      b_.Set(k, 0);
    }
    marks_.Clear();
  }

  // b[k] = a[from], the indices i, j and k already past it, as the listing's line leaves them.
  void Carry(MergeSortStep step, uint8_t from, uint8_t k, uint8_t st, uint8_t dr, uint8_t i, uint8_t j) {
    Narrate(kMergeSortLesson, step, {from, 0, st, dr}, {{"i", i}, {"j", j}, {"k", k + 1}}, a_);
    CarryIntoRow(from, k, a_, b_);
    b_.Set(k, a_[from]);
  }

  ElementBuffer& a_;
  AuxiliaryRow b_{"b"};
  ChartMarks marks_;
};

}  // namespace

void MergeSortDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kMergeSortLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);
  MergeSorter sorter(elements);
  sorter.Row().DrawCaption();
  const bool single = n <= 1;
  Narrate(kMergeSortLesson, single ? kMergeSortBarsSingle : kMergeSortBars, {}, {{"st", 1}, {"dr", n}},
          elements);
  DrawBars(n, elements);

  // With n = 0 the call would be Sort(1, 0), which its equality test does not stop.
  if (n >= 1) sorter.Sort(1, n);

  sorter.Row().EraseCaption();
  // The copy back has left k one past dr.
  Narrate(kMergeSortLesson, single ? kMergeSortSingleSorted : kMergeSortSorted, {0, 0, 1, n},
          {{"st", 1}, {"dr", n}, {"k", single ? kNoValue : n + 1}}, elements);
  ShowSortedPrompt();
}
