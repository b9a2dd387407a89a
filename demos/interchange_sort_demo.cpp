#include <utility>

#include "chart/bar_chart.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "platform/graphics.h"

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
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);

  DrawBars(n, elements);

  // Stage i leaves the smallest remaining value at i. Every pair is shown, exchanged or
  // not, and the value at i may change several times within a stage.
  for (uint8_t i = 1; i < n; ++i) {
    for (uint8_t j = static_cast<uint8_t>(i + 1); j <= n; ++j) {
      LiftPair(i, j, elements);
      if (elements[i] > elements[j]) {
        SwapLiftedPair(i, j, elements);
        std::swap(elements[i], elements[j]);
      }
      DropPair(i, j, elements);
    }
  }

  ShowSortedPrompt();
}
