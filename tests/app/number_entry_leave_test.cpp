// The page's way out of a number's entry: asked while "Introducere" or "CautareBin" waits
// for a digit, the entry ends at the next key, the vector and the searched value stay as
// they were, and the menu comes back as it first showed; asked anywhere else it counts for
// nothing.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/harness.h"
#include "vector/number_entry.h"

namespace {

std::vector<int> ValuesOf(const WorkingVector& vector) {
  std::vector<int> values;
  for (int i = 1; i <= vector.count; ++i) values.push_back(vector.elements[static_cast<size_t>(i)]);
  return values;
}

struct Case {
  const char* name;
  // Typed from the menu's first key wait on, a character a key wait ('H' the up arrow); '!'
  // asks to leave the entry and, in one, gives it Esc, a key it otherwise ignores.
  std::string script;
  std::vector<int> vector;  // the vector afterwards
  int searchValue;          // the searched value afterwards
  bool leftEntry;           // an entry was left
};

TEST(NumberEntryLeave, TheEntryEndsWithNothingChanged) {
  const Case cases[] = {
      {"at the size", "\r!", {5, 3, 8}, 42, true},
      {"with the size typed", "\r4\r!", {5, 3, 8}, 42, true},
      {"at the last value, typed but not accepted", "\r2\r7\r6!", {5, 3, 8}, 42, true},
      {"at the searched value", "HH\r1!", {5, 3, 8}, 42, true},
      {"asked at the menu, before the entry began", "!\r1\r9\r", {9}, 42, false},
      {"asked between two entries", "\r1\r9\rHH\r!", {9}, 42, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    MainMenu menu;
    menu.session.vector.count = 3;
    menu.session.vector.elements[1] = 5;
    menu.session.vector.elements[2] = 3;
    menu.session.vector.elements[3] = 8;
    menu.session.searchValue = 42;
    std::deque<char> script(c.script.begin(), c.script.end());
    std::vector<uint8_t> firstMenu;
    bool leaveAsked = false;
    bool menuAfterLeave = false;
    h.console.onKeyWait = [&] {
      if (firstMenu.empty()) firstMenu = Snapshot();
      if (leaveAsked && MenuShowing()) {
        leaveAsked = false;
        menuAfterLeave = Snapshot() == firstMenu;
      }
      while (!script.empty() && script.front() == '!') {
        script.pop_front();
        const bool inEntry = NumberEntryLeavable();
        AskToLeaveNumberEntry();
        if (inEntry) {
          leaveAsked = true;
          h.console.Type("\x1b");
          return;
        }
      }
      if (script.empty()) {
        if (MenuShowing()) h.console.Type("\x1b");  // elsewhere nothing: the script has ended
      } else if (script.front() == 'H') {
        h.console.TypeExtended(kScanUp);
      } else {
        h.console.Type(std::string(1, script.front()));
      }
      if (!script.empty()) script.pop_front();
    };
    try {
      menu.Run();
    } catch (const KeyScriptEnded&) {
      ADD_FAILURE() << "the script ended away from the menu";
    }
    EXPECT_EQ(ValuesOf(menu.session.vector), c.vector);
    EXPECT_EQ(menu.session.searchValue, c.searchValue);
    EXPECT_EQ(menuAfterLeave, c.leftEntry) << "the menu after the entry was left, as it first showed";
    EXPECT_FALSE(NumberEntryLeavable());
  }
}

}  // namespace
