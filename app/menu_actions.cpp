/*
 * Gives the menu's items one common signature and passes the parts of the session they need to the
 * screens that do the work. The sorts and the search both go through the demonstration bracket,
 * which runs them on the session's spare copy.
 */
#include "app/menu_actions.h"

#include "app/info_screen.h"
#include "demos/demos.h"
#include "platform/bgi/graphics.h"
#include "vector/number_entry.h"
#include "vector/vector_screens.h"

void EnterTheVector(const MenuItem&, MenuSession& session) {
  // The next menu level repaints the whole screen, so nothing is cleared here.
  EnterVector(session.vector.count, session.vector.elements);
}

void ShowTheVector(const MenuItem&, MenuSession& session) {
  OutTextXY(250, 320, "Afisare elemente");
  ShowVector(session.vector.count, session.vector.elements);
  ClearDevice();
}

void DemonstrateSorting(const MenuItem& item, MenuSession& session) {
  // A row with no demonstration does nothing here, and the menu simply repaints.
  if (item.demonstration != nullptr)
    RunDemonstrationBracket(item.demonstration, session.vector, session.demonstrationCopy);
}

void SearchForAValue(const MenuItem&, MenuSession& session) {
  OutTextXY(2, 12, " Introduceti elementul care va fi cautat(1-99):");
  EnterSearchValue(session.searchValue);
  // The bracket clears the screen only at its end, so the prompt has to go before the search
  // draws.
  ClearDevice();
  const uint8_t searched = session.searchValue;
  RunDemonstrationBracket(
      [searched](uint8_t n, ElementBuffer& elements) { BinarySearchDemo(n, elements, searched); },
      session.vector, session.demonstrationCopy);
}

void ShowInformation(const MenuItem&, MenuSession&) {
  InfoScreen();
  ClearDevice();
}
