// A user's walk through the whole program: a vector typed at item 1, then every other item
// in turn, each answered as its screen asks, and one Esc at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/walk/program_walk.h"

namespace {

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
  WorkingVector expected;
  size_t next = 0;
  Visitor user(
      h,
      [&](Visit& visit) {
        if (next == kVisits.size()) return false;
        visit = kVisits[next++];
        return true;
      },
      [&](const Visit* done) {
        const MenuSession& session = WalkedSession();
        if (!done) {
          expected = session.vector;  // the random start vector
        } else {
          SCOPED_TRACE("after item " + std::to_string(done->item));
          if (done->item == 1) expected = TypedOver(expected);
          EXPECT_TRUE(SameVector(session.vector, expected));
          if (done->item == 9) {
            EXPECT_EQ(session.searchValue, 63);
          }
          EXPECT_EQ(session.currentItem, 1);
        }
        EXPECT_TRUE(HoldsAVector(session.vector));
        EXPECT_TRUE(FramebufferEquals(freshMenu)) << "the menu with item 1 highlighted, whatever ran before";
      });

  EXPECT_EQ(RunWholeProgram(), 0);
  EXPECT_EQ(user.visitsDone, static_cast<long>(kVisits.size()));
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  EXPECT_FALSE(GraphicsStarted()) << "back in text mode";
}
