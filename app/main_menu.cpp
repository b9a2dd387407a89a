#include "app/main_menu.h"

#include <utility>

#include "app/exercise_run.h"
#include "app/menu_painting.h"
#include "app/menu_table.h"
#include "app/method_comparison.h"
#include "app/other_methods_table.h"
#include "chart/lesson_listener.h"
#include "platform/base/flag_scope.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"
#include "platform/runtime/notice.h"
#include "vector/ready_vectors.h"

namespace {

const MenuSession* running = nullptr;

// How a menu level's key loop ended.
enum class LevelEnd {
  RanItem,  // Enter ran the highlighted item: a fresh level follows
  Esc,      // Esc
  Right,    // the Right arrow
  Left,     // the Left arrow
};

// Compares every sorting method on the vector in the lesson panel: a digit the menu's own
// keys leave free beside the ready vectors' 1 to 5.
constexpr uint8_t kCompareKey = '6';

// One menu level of a page: its keys read into the session, its highlight painted where the
// session's item lies. The highlight wraps around at both ends.
class MenuLevel {
 public:
  MenuLevel(MenuSession& session, const MenuPage& page) : session_(session), page_(page) {}

  // The level's entry: the full repaint, item 1 highlighted.
  void Paint() {
    session_.page = &page_;
    DrawMenuFrame();
    session_.currentItem = 1;
    DrawItemLabels(page_);
    DrawMenuTitle(page_.title);
    PaintCurrentItem(true);
    ShowCurrentDescription(false);
  }

  // Reads keys until Enter runs an item, or Esc, or an arrow sideways. Codes are tested as
  // ReadKey gives them: an arrow's leading 0 matches nothing and its scan code 72 or 80 is
  // the same as "H" or "P", even when a screen before read the 0. The sideways arrows count
  // only as a whole arrow read here, its 0 and then its scan code: their 75 and 77 are also
  // "K" and "M", which stay letters that do nothing, and an arrow that ended a screen's
  // "press any key" has left only its scan code. The digits 1 to 5 make a ready vector,
  // saying which over the picture and drawing nothing (a scan code that equals a digit, as
  // Alt+N's, is none of them), and 6 compares every method on the vector in the lesson
  // panel; every other code does nothing at all.
  LevelEnd RunKeyLoop() {
    bool leadRead = false;  // the code before was an extended key's 0, read here
    for (;;) {
      {
        FlagScope reading(session_.readsKeys);
        session_.lastKey = ReadKey();
      }
      const uint8_t key = session_.lastKey;
      const bool scan = LastKeyWasScanCode();
      const bool wholeArrow = scan && leadRead;
      leadRead = key == 0 && !scan;
      if (key == kKeyEnter && page_.ItemAt(session_.currentItem).action != nullptr) {
        RunCurrentItem();
        return LevelEnd::RanItem;
      }
      // E runs a method's item as an exercise; on the other items it is a letter as any.
      if ((key == 'e' || key == 'E') && !scan && page_.ItemAt(session_.currentItem).action != nullptr &&
          page_.ItemAt(session_.currentItem).lesson != nullptr) {
        RunCurrentItemAsExercise();
        return LevelEnd::RanItem;
      }
      if (key >= '1' && key < '1' + kReadyVectors && !scan) {
        const ReadyVector kind = ReadyVectorAt(key - '1');
        MakeReadyVector(session_.vector, kind);
        ShowNotice(ReadyVectorNotice(kind));
        // A comparison in the panel was of the vector before.
        if (std::exchange(comparing_, false)) PreviewLesson(page_.ItemAt(session_.currentItem).lesson);
      }
      if (key == kCompareKey && !scan) {
        CompareEveryMethod(session_.vector, false);
        comparing_ = true;
        ShowNotice("metode comparate");
      }
      if (key == kScanDown || key == kScanUp) {
        const int16_t count = page_.ItemCount(), item = session_.currentItem;
        MoveHighlightTo(key == kScanDown ? (item < count ? static_cast<int16_t>(item + 1) : int16_t{1})
                                         : (item > 1 ? static_cast<int16_t>(item - 1) : count));
      }
      if (key == kKeyEsc) return LevelEnd::Esc;
      if (wholeArrow && key == kScanRight) return LevelEnd::Right;
      if (wholeArrow && key == kScanLeft) return LevelEnd::Left;
    }
  }

  // The highlighted item, its demonstration asking before each move, the score over the
  // picture until it ends.
  void RunCurrentItemAsExercise() {
    RunAsExercise([this] { RunCurrentItem(); });
  }

  // The highlighted item, on the screen cleared for it.
  void RunCurrentItem() {
    ClearDevice();
    PreviewLesson(nullptr);  // the item's screens: the keys, until a demonstration begins
    const MenuItem& item = page_.ItemAt(session_.currentItem);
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
    PaintItem(ItemLabelPoint(session_.currentItem).y, page_.Text(page_.ItemAt(session_.currentItem).label),
              highlighted);
  }

  void ShowCurrentDescription(bool repaintStrip) {
    const MenuItem& item = page_.ItemAt(session_.currentItem);
    session_.statusText = page_.Text(item.description);
    ShowStatusLine(session_.statusText, repaintStrip);
    // Beside the picture, never in it: the highlighted method's code and cost, else the keys.
    PreviewLesson(item.lesson);
    comparing_ = false;
  }

  MenuSession& session_;
  const MenuPage& page_;
  // The panel shows every method compared (6), on the vector as it was then.
  bool comparing_ = false;
};

// The item a start names runs as Enter (or E, `asExercise`) runs it from a menu brought
// there by the arrows, the screen and its drawing state as that menu leaves them: nothing of
// the menu is seen, since nothing is shown before the item's first pause or key wait.
void RunStartItem(MenuSession& session, const MenuPage& page, int16_t startItem, bool asExercise) {
  MenuLevel level(session, page);
  level.Paint();
  if (startItem != 1) level.MoveHighlightTo(startItem);
  if (asExercise)
    level.RunCurrentItemAsExercise();
  else
    level.RunCurrentItem();
}

// "Alte metode" until Esc or the Left arrow. After an item it comes back with that item
// highlighted, so that a class can run the same method again on another vector.
// Given a `startItem`, it runs that item first, as Enter (or E, `asExercise`) would.
void RunOtherMethods(MenuSession& session, int16_t startItem = 0, bool asExercise = false) {
  const bool startsWithItem = startItem >= 1 && startItem <= OtherMethodsPage().ItemCount();
  if (startsWithItem) RunStartItem(session, OtherMethodsPage(), startItem, asExercise);
  for (int16_t item = startsWithItem ? startItem : int16_t{1};;) {
    MenuLevel level(session, OtherMethodsPage());
    level.Paint();
    if (item != 1) level.MoveHighlightTo(item);
    LevelEnd end = level.RunKeyLoop();
    while (end == LevelEnd::Right) end = level.RunKeyLoop();
    if (end == LevelEnd::Esc || end == LevelEnd::Left) return;
    item = session.currentItem;
  }
}

}  // namespace

const MenuSession* RunningMenuSession() { return running; }

MainMenu::MainMenu() : outer_(running) { running = &session; }

MainMenu::~MainMenu() { running = outer_; }

// Each item run starts a new level in this loop rather than a nested call, so that any
// number of item runs before the Esc takes no more stack than one. The session is shared by
// all levels: the Esc that ends a main menu level ends the menu ("Alte metode" it only
// leaves, for the main menu).
void MainMenu::Run(int16_t startItem, bool onOtherMethods, bool asExercise) {
  if (onOtherMethods) {
    // The main menu as the Right arrow leaves it, on its first item.
    MenuLevel(session, MainMenuPage()).Paint();
    RunOtherMethods(session, startItem, asExercise);
    startItem = 0;
  }
  const bool startsWithItem = startItem >= 1 && startItem <= kMenuItems;
  if (startsWithItem) RunStartItem(session, MainMenuPage(), startItem, asExercise);
  // Back from the item it started with, the menu stands on that item; back from "Alte
  // metode", on the item it had.
  int16_t highlight = startsWithItem ? startItem : int16_t{1};
  for (;;) {
    MenuLevel level(session, MainMenuPage());
    level.Paint();
    if (highlight != 1) level.MoveHighlightTo(highlight);
    highlight = 1;
    LevelEnd end = level.RunKeyLoop();
    while (end == LevelEnd::Left) end = level.RunKeyLoop();
    if (end == LevelEnd::Esc) return;
    if (end == LevelEnd::Right) {
      highlight = session.currentItem;
      RunOtherMethods(session);
    }
  }
}
