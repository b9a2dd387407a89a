#include "vector/vector_screens.h"

#include "chart/bar_chart.h"
#include "chart/press_any_key.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"
#include "vector/number_entry.h"

// The menu leaves brown current, and the size entry leaves it again, so both prompts are
// brown without this screen setting a colour.
void EnterVector(uint8_t& count, ElementBuffer& elements) {
  OutTextXY(2, 12, "  Dimensiunea vectorului(1-10):");
  EnterSize(count);
  OutTextXY(2, 40, "  Introduceti elementele vectorului intre 1 si 99:");
  EnterElements(count, elements);
}

// Leaves black current: the prompt is erased by drawing it again in black.
void ShowVector(uint8_t n, const ElementBuffer& elements) {
  DrawBarRow(n, elements);
  WritePressAnyKey();
  ReadKey();
  ErasePressAnyKey();
}
