#include "app/menu_actions.h"

#include "app/info_screen.h"
#include "demos/demos.h"
#include "platform/bgi/graphics.h"
#include "vector/number_entry.h"
#include "vector/vector_screens.h"

void EnterTheVector(const MenuItem&, MenuSession& session) {
  // Typed into a copy that becomes the vector once its last value is accepted: until then
  // the session holds the last vector typed whole, the one a link made meanwhile carries.
  WorkingVector typed = session.vector;
  EnterVector(typed.count, typed.elements);
  session.vector = typed;
  // The next menu level repaints the whole screen, so nothing is cleared here.
}

void ShowTheVector(const MenuItem&, MenuSession& session) {
  OutTextXY(250, 320, "Afisare elemente");
  ShowVector(session.vector.count, session.vector.elements);
  ClearDevice();
}

void DemonstrateSorting(const MenuItem& item, MenuSession& session) {
  if (item.demonstration != nullptr)
    RunDemonstrationBracket(item.demonstration, session.vector, session.demonstrationCopy, item.label);
}

namespace {

using Search = void (*)(uint8_t n, ElementBuffer& elements, uint8_t x);

// The value asked for, then `search` for it inside the bracket.
void AskAndSearch(const MenuItem& item, MenuSession& session, Search search) {
  OutTextXY(2, 12, " Introduceti elementul care va fi cautat(1-99):");
  EnterSearchValue(session.searchValue);
  ClearDevice();
  const uint8_t searched = session.searchValue;
  RunDemonstrationBracket(
      [searched, search](uint8_t n, ElementBuffer& elements) { search(n, elements, searched); },
      session.vector, session.demonstrationCopy, item.label);
}

}  // namespace

void SearchForAValue(const MenuItem& item, MenuSession& session) {
  AskAndSearch(item, session, BinarySearchDemo);
}

void SearchSequentially(const MenuItem& item, MenuSession& session) {
  AskAndSearch(item, session, SequentialSearchDemo);
}

void ShowInformation(const MenuItem&, MenuSession&) {
  InfoScreen();
  ClearDevice();
}
