// A thousand item runs in a row through the whole program: menu levels, music switches and
// demonstrations, none of which may leave stack or heap behind.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/walk/program_walk.h"

#if defined(__SANITIZE_ADDRESS__)
#define ALGORITMI_HEAP_FIGURES_SHOWN 0  // the sanitizer's allocator keeps its own books
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALGORITMI_HEAP_FIGURES_SHOWN 0
#endif
#endif
#ifndef ALGORITMI_HEAP_FIGURES_SHOWN
#define ALGORITMI_HEAP_FIGURES_SHOWN 1
#endif

namespace {

constexpr long kRuns = 1000;
constexpr long kSettledRuns = 50;  // by then every item has run five times
constexpr long kHeapTolerance = 1024;

// Items 1 to 10 in turn; item 1 types a small vector, a different one each round, and item
// 9 searches for one of its values or for one it lacks.
Visit VisitNumber(long n) {
  const int item = static_cast<int>(n % 10) + 1;
  const long round = n / 10;
  const int first = static_cast<int>(round % 90) + 10;
  switch (item) {
    case 1: return {1, "3\r" + std::to_string(first) + "\r7\r" + std::to_string(99 - round % 50) + "\r"};
    case 5: return {5, "  "};
    case 9: return {9, (round % 2 == 0 ? "7" : "8") + std::string("\r ")};
    default: return {item, " "};
  }
}

uintptr_t FrameAddress(const void* frame) { return reinterpret_cast<uintptr_t>(frame); }

}  // namespace

TEST(ProgramWalk, AThousandItemRunsGrowNeitherStackNorHeap) {
  Harness h(Harness::Screen::Closed);
  long given = 0;
  uintptr_t firstLevelFrame = 0, levelFrame = 0;
  uintptr_t deepestEarly = UINTPTR_MAX, deepestLate = UINTPTR_MAX;
  size_t heapSettled = 0, heapAtEnd = 0;
  long levelsMoved = 0;

  // The lowest frame that any pause is reached from, over the first and the last runs.
  h.console.onPause = [&](uint64_t, uint16_t) {
    const uintptr_t here = FrameAddress(__builtin_frame_address(0));
    if (given <= kSettledRuns) deepestEarly = std::min(deepestEarly, here);
    if (given > kRuns - kSettledRuns) deepestLate = std::min(deepestLate, here);
  };
  Visitor user(
      h,
      [&](Visit& visit) {
        if (given == kRuns) return false;
        visit = VisitNumber(given++);
        return true;
      },
      [&](const Visit*) {
        // Every level's first wait is reached through the same calls from the menu, so
        // this frame lies at one address unless the levels nest.
        levelFrame = FrameAddress(__builtin_frame_address(0));
        if (user.visitsDone == 0) firstLevelFrame = levelFrame;
        if (levelFrame != firstLevelFrame) ++levelsMoved;
        if (user.visitsDone == kSettledRuns) heapSettled = mallinfo2().uordblks;
        if (user.visitsDone == kRuns) heapAtEnd = mallinfo2().uordblks;
        EXPECT_TRUE(HoldsAVector(WalkedSession().vector)) << "after run " << user.visitsDone;
      });

  EXPECT_EQ(RunWholeProgram(), 0);
  ASSERT_EQ(user.visitsDone, kRuns);

  const long levelGrowth = static_cast<long>(firstLevelFrame) - static_cast<long>(levelFrame);
  const long deepestGrowth = static_cast<long>(deepestEarly) - static_cast<long>(deepestLate);
  const long heapGrowth = static_cast<long>(heapAtEnd) - static_cast<long>(heapSettled);
  std::printf(
      "memory walk: %ld item runs; the menu levels' frame moved %ld bytes (%ld levels off the first)\n",
      kRuns, levelGrowth, levelsMoved);
  std::printf(
      "memory walk: deepest pause below the first level's frame: %ld bytes in runs 1-%ld, %ld in runs "
      "%ld-%ld\n",
      static_cast<long>(firstLevelFrame - deepestEarly), kSettledRuns,
      static_cast<long>(firstLevelFrame - deepestLate), kRuns - kSettledRuns + 1, kRuns);
  std::printf("memory walk: heap in use after %ld runs: %zu bytes, after %ld: %zu bytes (%+ld)%s\n",
              kSettledRuns, heapSettled, kRuns, heapAtEnd, heapGrowth,
              ALGORITMI_HEAP_FIGURES_SHOWN ? "" : ", not counted under the sanitizer");
  RecordProperty("LevelFrameGrowth", std::to_string(levelGrowth));
  RecordProperty("DeepestStackGrowth", std::to_string(deepestGrowth));
  RecordProperty("HeapGrowth", std::to_string(heapGrowth));

  EXPECT_EQ(levelsMoved, 0) << "every menu level starts at the same stack depth";
  EXPECT_EQ(deepestGrowth, 0) << "the late runs reach deeper into the stack than the early ones";
  if (ALGORITMI_HEAP_FIGURES_SHOWN) {
    EXPECT_LE(heapGrowth, kHeapTolerance);
  }
}
