#include "app/menu_table.h"

MenuTexts MenuTable;
int16_t ItemCount = 0;

std::string MenuText(std::string_view text) { return std::string(text.substr(0, kMenuTextLength)); }

namespace {

struct MenuEntry {
  std::string_view label;
  std::string_view description;
};

// Interchange sort comes before bubble sort, each item running its own method.
constexpr std::array<MenuEntry, kMenuItems> kMenuEntries = {{
    {"Introducere", "Introducere elemente in vector"},
    {"Afisare", "Afisare elemente vector"},
    {"Interschimb", "Sortare prin interschimbare"},
    {"Bule", "Sortare prin metoda bulelor"},
    {"Numarare", "Sortare prin numarare"},
    {"InsertieDir", "Sortare prin insertie directa"},
    {"SelectieDir", "Sortare prin selectie directa"},
    {"InsertieBin", "Sortare prin insertie binara"},
    {"CautareBin", "Cautare binara a unui element in vector"},
    {"Despre", "Informatii despre program si autor"},
}};

}  // namespace

void InitMenuTable() {
  ItemCount = kMenuItems;
  for (size_t i = 0; i < kMenuEntries.size(); ++i) {
    MenuTable.labels[i] = MenuText(kMenuEntries[i].label);
    MenuTable.descriptions[i] = MenuText(kMenuEntries[i].description);
  }
}
