// A user's walk through the whole program: a vector typed at item 1, then every other item
// in turn, each answered as its screen asks, and one Esc at the end.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/menu_state.h"
#include "tests/walk/program_walk.h"

namespace {

struct Visit {
  int item;
  std::string screenKeys;  // every key the item's screens wait for, in order
};

// The size, then the five values; the binary search looks for one of them.
const std::vector<Visit> kVisits = {
    {1, "5\r42\r7\r99\r1\r63\r"},
    {2, " "},
    {3, " "},
    {4, " "},
    {5, "  "},  // the counting sort's ranks, then its sorted vector
    {6, " "},
    {7, " "},
    {8, " "},
    {9, "63\r "},
    {10, " "},
};

// The typed vector over the one it replaces: the positions after the new count keep
// what they held.
WorkingVector TypedOver(WorkingVector v) {
  v.count = 5;
  const uint8_t values[] = {42, 7, 99, 1, 63};
  for (int i = 1; i <= 5; ++i) v.elements[i] = values[i - 1];
  return v;
}

}  // namespace

TEST(ProgramWalk, EveryItemInTurnReturnsToAFreshMenuAndEscEndsWithZero) {
  const std::vector<uint8_t> freshMenu = MenuPictures()[0];
  Harness h(Harness::Screen::Closed);

  size_t next = 0;  // the visit the menu is given next
  std::deque<char> menuKeys, screenKeys;
  WorkingVector expected;
  h.console.onKeyWait = [&] {
    if (!MenuShowing()) {
      if (screenKeys.empty()) {
        ADD_FAILURE() << "item " << kVisits[next - 1].item << " waits for more keys than it should";
        throw WalkStopped{};
      }
      h.console.Type(std::string(1, screenKeys.front()));
      screenKeys.pop_front();
      return;
    }
    if (menuKeys.empty()) {  // a level's first wait: the previous item's screens are done
      if (next == 0) {
        expected = SortVector;  // the random start vector
        EXPECT_TRUE(HoldsAVector(expected));
      } else {
        const Visit& done = kVisits[next - 1];
        SCOPED_TRACE("after item " + std::to_string(done.item));
        EXPECT_TRUE(screenKeys.empty()) << screenKeys.size() << " keys the screens did not wait for";
        if (done.item == 1) expected = TypedOver(expected);
        EXPECT_TRUE(SameVector(SortVector, expected));
        EXPECT_TRUE(HoldsAVector(SortVector));
        if (done.item == 9) {
          EXPECT_EQ(SearchValue, 63);
        }
        EXPECT_EQ(CurrentItem, 1);
      }
      EXPECT_TRUE(ScreenIs(freshMenu)) << "the menu with item 1 highlighted, whatever ran before";
      if (next == kVisits.size()) {
        h.console.Type("\x1b");
        return;
      }
      const Visit& visit = kVisits[next++];
      menuKeys.assign(static_cast<size_t>(visit.item - 1), 'P');
      menuKeys.push_back('\r');
      screenKeys.assign(visit.screenKeys.begin(), visit.screenKeys.end());
    }
    h.console.Type(std::string(1, menuKeys.front()));
    menuKeys.pop_front();
  };

  EXPECT_EQ(RunWholeProgram(), 0);
  EXPECT_EQ(next, kVisits.size()) << "items visited";
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  EXPECT_FALSE(GraphicsStarted()) << "back in text mode";
}
