#pragma once
// Plays a user at the menu: the menu's own keys are given in advance, and whatever screen an
// item opens is answered by "1" and Enter in turn, which is enough for a number to be typed
// and for any "press any key" to be left, so the menu tests do not depend on what those
// screens ask for.

#include <deque>
#include <string_view>

#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/harness.h"

// The menu's frame on its background, which no other screen shows.
inline bool MenuShowing() {
  return GetPixel(200, 128) == 8 && GetPixel(201, 129) == 7 && GetPixel(210, 140) == 9 &&
         GetPixel(455, 140) == 0 && GetPixel(0, 0) == 8;
}

class MenuDriver {
 public:
  explicit MenuDriver(Harness& h) : h_(h) {
    h_.console.onKeyWait = [this] { Next(); };
  }
  ~MenuDriver() { h_.console.onKeyWait = nullptr; }
  MenuDriver(const MenuDriver&) = delete;
  MenuDriver& operator=(const MenuDriver&) = delete;

  void Type(std::string_view keys) {
    for (char c : keys) menuKeys_.push_back(Keystroke{static_cast<uint8_t>(c), 0});
  }
  void TypeExtended(uint8_t scan) { menuKeys_.push_back(Keystroke{0, scan}); }
  // Moves down from item 1 to `item` and runs it.
  void Run(int item) {
    for (int i = 1; i < item; ++i) Type("P");
    Type("\r");
  }

  int screenKeys = 0;  // keys typed for the screens the items opened

 private:
  void Next() {
    if (MenuShowing()) {
      if (menuKeys_.empty()) return;  // the script has ended
      h_.console.TypeKeystroke(menuKeys_.front());
      menuKeys_.pop_front();
      return;
    }
    h_.console.Type(screenKeys++ % 2 == 0 ? "1" : "\r");
  }

  Harness& h_;
  std::deque<Keystroke> menuKeys_;
};
