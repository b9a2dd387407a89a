// The harness leaves nothing of one test behind for the next: every seam back to its quiet
// default, the program's globals as the program starts out, and no console left pointing at
// one that has gone.

#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_state.h"
#include "app/menu_table.h"
#include "chart/bar_chart.h"
#include "chart/chart_observer.h"
#include "platform/console/console.h"
#include "platform/console/exit_hooks.h"
#include "platform/ports/music_kit.h"
#include "platform/ports/voice_driver_port.h"
#include "tests/harness/chart_recording.h"
#include "tests/harness/recording_music_kit.h"
#include "vector/working_vector.h"

namespace {

class CountingPort final : public VoiceDriverPort {
 public:
  int calls = 0;
  uint16_t Call(const uint8_t*, uint16_t, uint16_t*) override { return static_cast<uint16_t>(++calls); }
};

void AnyHook() {}

// Leaves a mark on every seam and global the harness answers for.
struct Marks {
  RecordingMusicKit kit;
  CountingPort port;
  std::vector<std::string> chartCalls;
  RecordingChartObserver observer{chartCalls};

  void Leave() {
    UseMusicKit(kit);
    UseVoiceDriverPort(port);
    UseChartObserver(observer);
    ExitProc = AnyHook;
    SortVector.count = 7;
    SortVector.elements[3] = 42;
    SearchValue = 9;
    CurrentItem = 5;
    LastMenuKey = 27;
    StatusText = "left over";
    HighlightPosition = {1, 2};
    InitMenuTable();
  }

  // Each seam is asked once; none of the marks may hear of it.
  void ExpectNoneLeft() {
    uint16_t result = 0;
    ActiveMusicKit().StartModule(result, kSoundOutput, 14422, 0, kLoopFromStart, "atomix.mod");
    EXPECT_EQ(result, 1) << "the quiet kit refuses to play";
    EXPECT_TRUE(kit.calls.empty());
    EXPECT_EQ(ActiveVoiceDriverPort().Call(nullptr, kVoiceInitialise, nullptr), 1);
    EXPECT_EQ(port.calls, 0);
    ActiveChartObserver().ShowSortedPrompt();
    EXPECT_TRUE(chartCalls.empty());
    EXPECT_EQ(ExitProc, nullptr);
    EXPECT_EQ(SortVector.count, 0);
    EXPECT_EQ(SortVector.elements, ElementBuffer{});
    EXPECT_EQ(SearchValue, 0);
    EXPECT_EQ(CurrentItem, 1);
    EXPECT_EQ(LastMenuKey, 0);
    EXPECT_EQ(StatusText, "");
    EXPECT_EQ(HighlightPosition.x, 285);
    EXPECT_EQ(HighlightPosition.y, 138);
    EXPECT_EQ(ItemCount, 0);
    EXPECT_EQ(MenuTable.Label(1), "");
  }
};

TEST(Harness, StartsFromTheProgramsOwnStartingState) {
  Marks marks;
  marks.Leave();
  Harness h(Harness::Screen::Closed);
  marks.ExpectNoneLeft();
  EXPECT_EQ(&ActiveConsole(), &h.console);
}

TEST(Harness, LeavesTheQuietDefaultsAndTheHeadlessConsoleBehind) {
  Marks marks;
  {
    Harness h(Harness::Screen::Closed);
    marks.Leave();
  }
  marks.ExpectNoneLeft();
  // The headless console has no screen; the harness's console, gone now, always had one.
  EXPECT_FALSE(ActiveConsole().OpenScreen());
}

}  // namespace
