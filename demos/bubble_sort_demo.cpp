#include <algorithm>
#include <utility>

#include "chart/bar_chart.h"
#include "chart/lesson_listener.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"

namespace {

constexpr TextLine kTitle{200, 240, "Sortare prin metoda bulelor"};

// The doubled blanks of the second line and the missing blank after "a[n-k+1]." are how
// this screen has always read.
constexpr TextLine kExplanation[] = {
    {25, 280, "Introducem notatia a[i]<>a[j] avand semnificatia: se compara a[i]"},
    {0, 300, "cu a[j]  si  (numai daca a[i]>a[j])  se efectueaza  interschimbarea"},
    {0, 320, "a[i] <-> a[j]."},
    {25, 340, "Metoda are n-1 etape. In prima etapa se efectueaza operatiile:"},
    {0, 360, "a[1]<>a[2]; a[2]<>a[3]; ...; a[n-1]<>a[n]. Dupa aceasta etapa, cel mai"},
    {0, 380, "mare element este plasat pe ultimul loc. In etapa k se vor efectua"},
    {0, 400, "operatiile: a[1]<>a[2]; a[2]<>a[3]; ...; a[n-k]<>a[n-k+1].Se va utiliza"},
    {0, 420, "o variabila booleana pentru a testa daca la o etapa a avut sau nu"},
    {0, 440, "loc o interschimbare. Daca nu a avut loc inseamna ca elementele"},
    {0, 460, "vectorului sunt sortate."},
};

}  // namespace

void BubbleSortDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kBubbleLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);

  uint8_t m = n;
  Narrate(kBubbleLesson, kBubbleBars, {}, {{"n", n}, {"m", m}}, elements);
  DrawBars(n, elements);

  // Where the listing's i stands once its last pass is over: at that pass's m, or 1.
  uint8_t passEnd = 1;
  // Everything right of a pass's last exchange is in its final place, so the next pass
  // stops there; a pass without an exchange ends the method. The explanation speaks of
  // a flag; the last exchange's position ends the method the same way.
  while (m != 0) {
    uint8_t last = 0;
    passEnd = std::max<uint8_t>(m, 1);
    for (uint8_t i = 1; i < m; ++i) {
      const uint8_t j = static_cast<uint8_t>(i + 1);
      const bool exchange = elements[i] > elements[j];
      const LessonMarks pair{i, j, m < n ? m + 1 : 0, n};
      Narrate(kBubbleLesson, exchange ? kBubbleCompareExchange : kBubbleCompareKeep, pair,
              {{"m", m}, {"ultim", last}, {"i", i}}, elements);
      LiftPair(i, j, elements);
      if (exchange) {
        Narrate(kBubbleLesson, kBubbleExchange, pair, {{"aux", elements[i]}}, elements);
        SwapLiftedPair(i, j, elements);
        std::swap(elements[i], elements[j]);
        last = i;
      }
      Narrate(kBubbleLesson, exchange ? kBubbleDropExchanged : kBubbleDropKept, pair, {{"ultim", last}},
              elements);
      DropPair(i, j, elements);
    }
    m = last;
  }

  Narrate(kBubbleLesson, kBubbleSorted, {0, 0, 1, n}, {{"m", m}, {"ultim", 0}, {"i", passEnd}}, elements);
  ShowSortedPrompt();
}
