#include "app/main_menu.h"

#include "app/menu_actions.h"
#include "app/menu_painting.h"
#include "app/menu_state.h"
#include "app/menu_table.h"
#include "chart/lesson_listener.h"
#include "platform/base/flag_scope.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"

namespace {

void PaintCurrentItem(bool highlighted) {
  PaintItem(HighlightPosition.y, MenuTable.Label(CurrentItem), highlighted);
}

void ShowCurrentDescription(bool repaintStrip) {
  StatusText = MenuText(MenuTable.Description(CurrentItem));
  ShowStatusLine(repaintStrip);
  // Beside the picture, never in it: the highlighted method's code and cost, else the keys.
  PreviewLesson(MenuItemAt(CurrentItem).lesson);
}

// A level's entry: the full repaint, item 1 highlighted.
void PaintMenuLevel() {
  DrawMenuFrame();
  InitMenuTable();
  CurrentItem = 1;
  DrawItemLabels();
  DrawMenuTitle();
  HighlightPosition = {kItemX, kFirstItemY};
  PaintCurrentItem(true);
  ShowCurrentDescription(false);
}

void MoveHighlightDown() {
  if (CurrentItem < ItemCount) {
    ++CurrentItem;
    HighlightPosition.y = static_cast<int16_t>(HighlightPosition.y + kItemRowHeight);
  } else {
    CurrentItem = 1;
    HighlightPosition.y = static_cast<int16_t>(HighlightPosition.y - kItemRowHeight * (ItemCount - 1));
  }
}

void MoveHighlightUp() {
  if (CurrentItem > 1) {
    --CurrentItem;
    HighlightPosition.y = static_cast<int16_t>(HighlightPosition.y - kItemRowHeight);
  } else {
    CurrentItem = ItemCount;
    HighlightPosition.y = static_cast<int16_t>(HighlightPosition.y + kItemRowHeight * (ItemCount - 1));
  }
}

// Reads keys until Enter or Esc. Returns true when Enter ran an item, so that a fresh level
// follows. Codes are tested as ReadKey gives them: an arrow's leading 0 matches nothing and
// its scan code 72 or 80 is the same as "H" or "P"; every other code does nothing at all.
bool RunKeyLoop(ElementBuffer& levelBuffer) {
  for (;;) {
    {
      FlagScope reading(MenuReadsKeys);
      LastMenuKey = ReadKey();
    }
    if (LastMenuKey == kKeyEnter) {
      ClearDevice();
      PreviewLesson(nullptr);  // the item's screens: the keys, until a demonstration begins
      RunMenuAction(CurrentItem, levelBuffer);
      return true;
    }
    if (LastMenuKey == kScanDown || LastMenuKey == kScanUp) {
      PaintCurrentItem(false);
      if (LastMenuKey == kScanDown)
        MoveHighlightDown();
      else
        MoveHighlightUp();
      PaintCurrentItem(true);
      ShowCurrentDescription(true);
    }
    if (LastMenuKey == kKeyEsc) return false;
  }
}

}  // namespace

// Each item run starts a new level in this loop rather than a nested call, so that any
// number of item runs before the Esc takes no more stack than one. LastMenuKey is shared
// by all levels as before: the Esc that ends a level ends the menu.
void MainMenu() {
  ElementBuffer levelBuffer;
  do {
    PaintMenuLevel();
  } while (RunKeyLoop(levelBuffer));
}
