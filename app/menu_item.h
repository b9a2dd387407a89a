#pragma once
// One row of the menu: its label, the description its status line shows and what Enter runs.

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
  MenuAction action;
  // The sorting method the item demonstrates; nullptr for the items that sort nothing.
  Demonstration demonstration = nullptr;
  // The lesson its demonstration tells, which the panel previews while the item is
  // highlighted; nullptr for the items that demonstrate no method.
  const LessonScript* lesson = nullptr;
};
