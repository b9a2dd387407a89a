#pragma once
// One row of the menu: its label, the description its status line shows and what Enter runs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "app/demonstration_bracket.h"
#include "app/menu_session.h"
#include "chart/lesson_script.h"

struct MenuItem;
// Runs `item` on the screen the menu has just cleared, with the menu's session.
using MenuAction = void (*)(const MenuItem& item, MenuSession& session);

struct MenuItem {
  std::string_view label;
  std::string_view description;
  // nullptr for a row whose screen is still to come: Enter on it does nothing.
  MenuAction action;
  // The sorting method the item demonstrates; nullptr for the items that sort nothing.
  Demonstration demonstration = nullptr;
  // The lesson its demonstration tells, which the panel previews while the item is
  // highlighted; nullptr for the items that demonstrate no method.
  const LessonScript* lesson = nullptr;
};

// A menu as the screen shows it: the title above the frame and the items in the field, drawn
// and read alike whichever menu it is.
struct MenuPage {
  std::string_view title;
  std::span<const MenuItem> items;
  // The most characters a label or a status line shows; the rest is cut.
  size_t textLength;
  int16_t ItemCount() const { return static_cast<int16_t>(items.size()); }
  // Items are numbered from 1 at the top, as on the screen.
  const MenuItem& ItemAt(int item) const;
  // `text` cut to textLength.
  std::string_view Text(std::string_view text) const { return text.substr(0, textLength); }
};
