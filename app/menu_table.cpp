/*
 * Keeps the main menu's ten rows in one constant table and hands it out whole, as a page with its
 * title and text length, or one row at a time by number. Both ways refer to the same static rows,
 * so the references stay valid for the whole run. Six rows share DemonstrateSorting, which takes
 * the method and the label from the row it is given.
 */
#include "app/menu_table.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/menu_actions.h"
#include "demos/demos.h"
#include "demos/lessons.h"

// substr stops at the text's end, so a shorter text comes back whole.
std::string MenuText(std::string_view text) { return std::string(text.substr(0, kMenuTextLength)); }

namespace {

// Interchange sort comes before bubble sort, each item running its own method.
constexpr std::array<MenuItem, kMenuItems> kItems = {{
    {"Introducere", "Introducere elemente in vector", EnterTheVector},
    {"Afisare", "Afisare elemente vector", ShowTheVector},
    {"Interschimb", "Sortare prin interschimbare", DemonstrateSorting, InterchangeSortDemo,
     &kInterchangeLesson},
    {"Bule", "Sortare prin metoda bulelor", DemonstrateSorting, BubbleSortDemo, &kBubbleLesson},
    {"Numarare", "Sortare prin numarare", DemonstrateSorting, CountingSortDemo, &kCountingLesson},
    {"InsertieDir", "Sortare prin insertie directa", DemonstrateSorting, DirectInsertionDemo,
     &kDirectInsertionLesson},
    {"SelectieDir", "Sortare prin selectie directa", DemonstrateSorting, DirectSelectionDemo,
     &kDirectSelectionLesson},
    {"InsertieBin", "Sortare prin insertie binara", DemonstrateSorting, BinaryInsertionDemo,
     &kBinaryInsertionLesson},
    {"CautareBin", "Cautare binara a unui element in vector", SearchForAValue, nullptr, &kBinarySearchLesson},
    {"Despre", "Informatii despre program si autor", ShowInformation},
}};

constexpr MenuPage kPage{"Algoritmi de sortare", kItems, kMenuTextLength};

}  // namespace

const MenuPage& MainMenuPage() { return kPage; }

const MenuItem& MenuItemAt(int item) {
  // An item outside 1 to 10 is a fault in the program, never a user's doing.
  if (item < 1 || item > kMenuItems) {
    std::fprintf(stderr, "menu item %d outside 1..%d\n", item, kMenuItems);
    std::abort();
  }
  // Item 1 lies at index 0 and item 10 at index 9.
  return kItems[static_cast<size_t>(item - 1)];
}
