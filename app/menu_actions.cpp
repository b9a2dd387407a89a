#include "app/menu_actions.h"

#include "app/info_screen.h"
#include "demos/demos.h"
#include "platform/bgi/graphics.h"
#include "vector/number_entry.h"
#include "vector/vector_screens.h"
#include "vector/working_vector.h"

namespace {

void SearchForTypedValue(uint8_t n, ElementBuffer& elements) { BinarySearchDemo(n, elements, SearchValue); }

}  // namespace

void EnterTheVector(const MenuItem&, ElementBuffer&) {
  // The next menu level repaints the whole screen, so nothing is cleared here.
  EnterVector(SortVector.count, SortVector.elements);
}

void ShowTheVector(const MenuItem&, ElementBuffer&) {
  OutTextXY(250, 320, "Afisare elemente");
  ShowVector(SortVector.count, SortVector.elements);
  ClearDevice();
}

void DemonstrateSorting(const MenuItem& item, ElementBuffer& levelBuffer) {
  if (item.demonstration != nullptr) RunDemonstrationBracket(item.demonstration, levelBuffer);
}

void SearchForAValue(const MenuItem&, ElementBuffer& levelBuffer) {
  OutTextXY(2, 12, " Introduceti elementul care va fi cautat(1-99):");
  EnterSearchValue(SearchValue);
  ClearDevice();
  RunDemonstrationBracket(SearchForTypedValue, levelBuffer);
}

void ShowInformation(const MenuItem&, ElementBuffer&) {
  InfoScreen();
  ClearDevice();
}

void RunMenuAction(int item, ElementBuffer& levelBuffer) {
  const MenuItem& entry = MenuItemAt(item);
  entry.action(entry, levelBuffer);
}
