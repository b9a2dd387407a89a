// The harness leaves nothing of one test behind for the next: every seam back to its quiet
// default, the program's globals as the program starts out, and no console left pointing at
// one that has gone.

#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/menu_painting.h"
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
  }
};

// The working vector, the search value and the menu's state live in the session of the menu
// that a test makes: each starts out as the program does, and none outlives its menu.
TEST(Harness, EachMenuStartsFromTheProgramsOwnSessionAndTakesItAlong) {
  Harness h(Harness::Screen::Closed);
  {
    MainMenu used;
    EXPECT_EQ(RunningMenuSession(), &used.session);
    used.session.vector.count = 7;
    used.session.vector.elements[3] = 42;
    used.session.searchValue = 9;
    used.session.currentItem = 5;
    used.session.lastKey = 27;
    used.session.statusText = "left over";
    used.session.readsKeys = true;
  }
  EXPECT_EQ(RunningMenuSession(), nullptr);
  MainMenu fresh;
  const MenuSession& session = fresh.session;
  EXPECT_EQ(session.vector.count, 0);
  EXPECT_EQ(session.vector.elements, ElementBuffer{});
  EXPECT_EQ(session.searchValue, 0);
  EXPECT_EQ(session.currentItem, 1);
  EXPECT_EQ(session.lastKey, 0);
  EXPECT_EQ(session.statusText, "");
  EXPECT_FALSE(session.readsKeys);
  EXPECT_EQ(ItemLabelPoint(session.currentItem).x, 285);
  EXPECT_EQ(ItemLabelPoint(session.currentItem).y, 138);
}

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
