#include "app/main_menu.h"

#include "app/menu_painting.h"
#include "app/menu_table.h"
#include "chart/lesson_listener.h"
#include "platform/base/flag_scope.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"
#include "platform/runtime/notice.h"
#include "vector/ready_vectors.h"

namespace {

const MenuSession* running = nullptr;

// The highlight wraps around at both ends.
int16_t ItemBelow(int16_t item) { return item < kMenuItems ? static_cast<int16_t>(item + 1) : int16_t{1}; }
int16_t ItemAbove(int16_t item) { return item > 1 ? static_cast<int16_t>(item - 1) : int16_t{kMenuItems}; }

// One menu level: its keys read into the session, its highlight painted where the session's
// item lies.
class MenuLevel {
 public:
  explicit MenuLevel(MenuSession& session) : session_(session) {}

  // The level's entry: the full repaint, item 1 highlighted.
  void Paint() {
    DrawMenuFrame();
    session_.currentItem = 1;
    DrawItemLabels();
    DrawMenuTitle();
    PaintCurrentItem(true);
    ShowCurrentDescription(false);
  }

  // Reads keys until Enter or Esc. Returns true when Enter ran an item, so that a fresh
  // level follows. Codes are tested as ReadKey gives them: an arrow's leading 0 matches
  // nothing and its scan code 72 or 80 is the same as "H" or "P". The digits 1 to 5 make a
  // ready vector, saying which over the picture and drawing nothing (a scan code that
  // equals a digit, as Alt+N's, is none of them); every other code does nothing at all.
  bool RunKeyLoop() {
    for (;;) {
      {
        FlagScope reading(session_.readsKeys);
        session_.lastKey = ReadKey();
      }
      const uint8_t key = session_.lastKey;
      if (key == kKeyEnter) {
        RunCurrentItem();
        return true;
      }
      if (key >= '1' && key < '1' + kReadyVectors && !LastKeyWasScanCode()) {
        const ReadyVector kind = ReadyVectorAt(key - '1');
        MakeReadyVector(session_.vector, kind);
        ShowNotice(ReadyVectorNotice(kind));
      }
      if (key == kScanDown || key == kScanUp) {
        PaintCurrentItem(false);
        session_.currentItem =
            key == kScanDown ? ItemBelow(session_.currentItem) : ItemAbove(session_.currentItem);
        PaintCurrentItem(true);
        ShowCurrentDescription(true);
      }
      if (key == kKeyEsc) return false;
    }
  }

  // The highlighted item, on the screen cleared for it.
  void RunCurrentItem() {
    ClearDevice();
    PreviewLesson(nullptr);  // the item's screens: the keys, until a demonstration begins
    const MenuItem& item = MenuItemAt(session_.currentItem);
    item.action(item, session_);
  }

  // The highlight moved from where it is to `item` as the arrows move it, in one step.
  void MoveHighlightTo(int16_t item) {
    PaintCurrentItem(false);
    session_.currentItem = item;
    PaintCurrentItem(true);
    ShowCurrentDescription(true);
  }

 private:
  void PaintCurrentItem(bool highlighted) {
    PaintItem(ItemLabelPoint(session_.currentItem).y, MenuText(MenuItemAt(session_.currentItem).label),
              highlighted);
  }

  void ShowCurrentDescription(bool repaintStrip) {
    const MenuItem& item = MenuItemAt(session_.currentItem);
    session_.statusText = MenuText(item.description);
    ShowStatusLine(session_.statusText, repaintStrip);
    // Beside the picture, never in it: the highlighted method's code and cost, else the keys.
    PreviewLesson(item.lesson);
  }

  MenuSession& session_;
};

}  // namespace

const MenuSession* RunningMenuSession() { return running; }

MainMenu::MainMenu() : outer_(running) { running = &session; }

MainMenu::~MainMenu() { running = outer_; }

// Each item run starts a new level in this loop rather than a nested call, so that any
// number of item runs before the Esc takes no more stack than one. The session is shared by
// all levels: the Esc that ends a level ends the menu.
void MainMenu::Run(int16_t startItem) {
  const bool startsWithItem = startItem >= 1 && startItem <= kMenuItems;
  if (startsWithItem) {
    // The item runs as Enter runs it from a menu brought there by the arrows, the screen
    // and its drawing state as that menu leaves them: nothing of the menu is seen, since
    // nothing is shown before the item's first pause or key wait.
    MenuLevel level(session);
    level.Paint();
    if (startItem != 1) level.MoveHighlightTo(startItem);
    level.RunCurrentItem();
  }
  for (bool first = true;; first = false) {
    MenuLevel level(session);
    level.Paint();
    // Back from the item it started with, the menu stands on that item.
    if (first && startsWithItem && startItem != 1) level.MoveHighlightTo(startItem);
    if (!level.RunKeyLoop()) return;
  }
}
