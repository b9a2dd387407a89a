#include "app/menu_actions.h"

#include "app/info_screen.h"
#include "demos/demos.h"
#include "platform/graphics.h"
#include "vector/number_entry.h"
#include "vector/vector_screens.h"
#include "vector/working_vector.h"

namespace {

void SearchForTypedValue(uint8_t n, ElementBuffer& elements) { BinarySearchDemo(n, elements, SearchValue); }

}  // namespace

Demonstration SortingDemonstrationOf(int item) {
  switch (item) {
    case 3: return InterchangeSortDemo;
    case 4: return BubbleSortDemo;
    case 5: return CountingSortDemo;
    case 6: return DirectInsertionDemo;
    case 7: return DirectSelectionDemo;
    case 8: return BinaryInsertionDemo;
    default: return nullptr;
  }
}

void RunMenuAction(int item, ElementBuffer& levelBuffer) {
  switch (item) {
    case 1:
      // The next menu level repaints the whole screen, so nothing is cleared here.
      EnterVector(SortVector.count, SortVector.elements);
      break;
    case 2:
      OutTextXY(250, 320, "Afisare elemente");
      ShowVector(SortVector.count, SortVector.elements);
      ClearDevice();
      break;
    case 9:
      OutTextXY(2, 12, " Introduceti elementul care va fi cautat(1-99):");
      EnterSearchValue(SearchValue);
      ClearDevice();
      RunDemonstrationBracket(SearchForTypedValue, levelBuffer);
      break;
    case 10:
      InfoScreen();
      ClearDevice();
      break;
    default:
      if (Demonstration demo = SortingDemonstrationOf(item)) RunDemonstrationBracket(demo, levelBuffer);
      break;
  }
}
