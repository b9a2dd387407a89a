#pragma once
// The menu's items, once: for each row its label, the description its status line shows and
// what Enter runs. The menu paints from MenuTable, which InitMenuTable fills from here at
// every level; Enter runs the item's action.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/demonstration_bracket.h"
#include "chart/lesson_script.h"
#include "vector/element_buffer.h"

inline constexpr int kMenuItems = 10;
inline constexpr size_t kMenuTextLength = 50;  // a menu text holds at most this many characters

struct MenuItem;
// Runs `item` on the screen the menu has just cleared; a demonstration works on
// `levelBuffer`, the menu level's own copy of the vector.
using MenuAction = void (*)(const MenuItem& item, ElementBuffer& levelBuffer);

struct MenuItem {
  std::string_view label;
  std::string_view description;
  MenuAction action;
  // The sorting method the item demonstrates; nullptr for the items that sort nothing.
  Demonstration demonstration = nullptr;
  // The lesson its demonstration tells, which the panel previews while the item is
  // highlighted; nullptr for the items that demonstrate no method.
  const LessonScript* lesson = nullptr;
};

// Items are numbered 1 to 10 from the top, as on the screen.
const MenuItem& MenuItemAt(int item);

// The texts as the menu paints them, cut to a menu text's length.
struct MenuTexts {
  std::array<std::string, kMenuItems> labels;
  std::array<std::string, kMenuItems> descriptions;

  const std::string& Label(int item) const { return labels.at(static_cast<size_t>(item - 1)); }
  const std::string& Description(int item) const { return descriptions.at(static_cast<size_t>(item - 1)); }
};

extern MenuTexts MenuTable;
extern int16_t ItemCount;

// Cuts a text to the length a menu text can hold.
std::string MenuText(std::string_view text);

// Sets ItemCount to 10 and fills MenuTable.
void InitMenuTable();
