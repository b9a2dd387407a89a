#include <utility>

#include "chart/bar_chart.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"

namespace {

constexpr TextLine kTitle{200, 270, "Sortare prin interschimbare"};

// The doubled blanks of the second line are how this screen has always read.
constexpr TextLine kExplanation[] = {
    {25, 320, "Introducem notatia a[i]<>a[j] avand semnificatia: se compara a[i]"},
    {0, 340, "cu a[j]  si  (numai daca a[i]>a[j])  se efectueaza  interschimbarea"},
    {0, 360, "a[i] <-> a[j]."},
    {25, 380, "Metoda are n-1 etape. In prima etapa se efectueaza operatiile:"},
    {0, 400, "a[1]<>a[2]; a[1]<>a[3]; ...; a[1]<>a[n]. Dupa aceasta etapa, cel mai"},
    {0, 420, "mic element este plasat pe primul loc. In etapa k se vor efectua"},
    {0, 440, "operatiile: a[k]<>a[k+1]; a[k]<>a[k+2]; ...; a[k]<>a[n]."},
};

}  // namespace

void InterchangeSortDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kInterchangeLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);

  Narrate(kInterchangeLesson, kInterchangeBars, {}, {{"n", n}}, elements);
  DrawBars(n, elements);

  // Stage i leaves the smallest remaining value at i. Every pair is shown, exchanged or
  // not, and the value at i may change several times within a stage.
  for (uint8_t i = 1; i < n; ++i) {
    for (uint8_t j = static_cast<uint8_t>(i + 1); j <= n; ++j) {
      const bool exchange = elements[i] > elements[j];
      const LessonMarks pair{i, j, i > 1 ? 1 : 0, i - 1};
      Narrate(kInterchangeLesson, exchange ? kInterchangeCompareExchange : kInterchangeCompareKeep, pair,
              {{"i", i}, {"j", j}}, elements);
      LiftPair(i, j, elements);
      if (exchange) {
        Narrate(kInterchangeLesson, kInterchangeExchange, pair, {{"aux", elements[i]}}, elements);
        SwapLiftedPair(i, j, elements);
        std::swap(elements[i], elements[j]);
      }
      Narrate(kInterchangeLesson, kInterchangeDrop, pair, {}, elements);
      DropPair(i, j, elements);
    }
  }

  // The loops are over: i has reached n, and j, once it ever ran, n + 1.
  Narrate(kInterchangeLesson, kInterchangeSorted, {0, 0, 1, n}, {{"i", n}, {"j", n > 1 ? n + 1 : kNoValue}},
          elements);
  ShowSortedPrompt();
}
