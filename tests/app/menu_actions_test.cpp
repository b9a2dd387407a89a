// What Enter runs: the music bracket around the demonstrations and the state every item's
// screen starts in.
#include "app/menu_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/demonstration_bracket.h"
#include "app/main_menu.h"
#include "app/menu_table.h"
#include "demos/demos.h"
#include "platform/console/move_replay.h"
#include "platform/ports/music_kit.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_music_kit.h"
#include "vector/working_vector.h"

namespace {

// What happened at one music call.
struct MusicCall {
  std::string call;
  int litPixels;
  GraphicsState state;
};

std::vector<MusicCall> musicCalls;

// Hears the background music's switches through a recording kit for one test: a track
// started is written "PlayTrack(name)", a track stopped "StopTrack".
class MusicRecording {
 public:
  MusicRecording() {
    musicCalls.clear();
    kit_.onCall = [](const std::string& call) {
      if (call.starts_with("StartModule "))
        Add("PlayTrack(" + call.substr(call.find_last_of('/') + 1) + ")");
      else if (call == "StopTrack")
        Add(call);
    };
    UseMusicKit(kit_);
  }
  ~MusicRecording() { UseNoMusicKit(); }
  MusicRecording(const MusicRecording&) = delete;
  MusicRecording& operator=(const MusicRecording&) = delete;

 private:
  static void Add(std::string call) {
    musicCalls.push_back({std::move(call), LitPixels(), CurrentGraphicsState()});
  }
  RecordingMusicKit kit_;
};

std::vector<std::string> Calls() {
  std::vector<std::string> calls;
  for (const MusicCall& c : musicCalls) calls.push_back(c.call);
  return calls;
}

ElementBuffer demoSaw;
uint8_t demoCount = 0;

// A demonstration that draws, and sorts its copy the way a real one may.
// Its run unseen, which counts the moves as it starts, is no call of its own.
void FakeDemonstration(uint8_t n, ElementBuffer& elements) {
  if (!CatchingUp()) musicCalls.push_back({"demo", LitPixels(), CurrentGraphicsState()});
  demoSaw = elements;
  demoCount = n;
  elements[1] = 1;
  elements[kAsideSlot] = 42;
  SetColor(4);
  Line(10, 10, 100, 10);
}

}  // namespace

TEST(DemonstrationBracket, SwitchesTheMusicAroundACopyAndClearsLast) {
  Harness h;
  MusicRecording music;
  WorkingVector vector;
  vector.count = 4;
  for (int i = 1; i <= kElementSlots; ++i) vector.elements[i] = static_cast<uint8_t>(100 + i);
  const ElementBuffer stored = vector.elements;
  ElementBuffer copy;

  RunDemonstrationBracket(FakeDemonstration, vector, copy);

  EXPECT_EQ(Calls(), (std::vector<std::string>{"StopTrack", "PlayTrack(circ.mod)", "demo", "StopTrack",
                                               "PlayTrack(atomix.mod)"}));
  EXPECT_EQ(demoCount, 4);
  EXPECT_EQ(demoSaw, stored) << "all 20 bytes, the slots beyond the count too";
  EXPECT_EQ(vector.elements, stored) << "the demonstration works on a copy";
  EXPECT_EQ(copy[kAsideSlot], 42);
  // The demonstration's last picture stays while the music switches back; then the screen clears.
  EXPECT_GT(musicCalls[3].litPixels, 0);
  EXPECT_GT(musicCalls[4].litPixels, 0);
  EXPECT_EQ(LitPixels(), 0);
}

TEST(DemonstrationBracket, ItemsThreeToNineOnlySwitchTheMusic) {
  const std::vector<std::string> bracket{"StopTrack", "PlayTrack(circ.mod)", "StopTrack",
                                         "PlayTrack(atomix.mod)"};
  for (int item = 1; item <= 10; ++item) {
    SCOPED_TRACE(item);
    Harness h;
    MusicRecording music;
    MainMenu menu;
    RandomizeVector(menu.session.vector);
    MenuDriver user(h);
    user.Run(item);
    user.Type("\x1b");
    menu.Run();
    bool demonstration = item >= 3 && item <= 9;
    EXPECT_EQ(Calls(), demonstration ? bracket : std::vector<std::string>{});
    if (!demonstration) continue;
    // The state a demonstration's screen starts in, as the menu left it.
    const MusicCall& first = musicCalls.front();
    EXPECT_EQ(first.litPixels, 0);
    EXPECT_EQ(first.state.colour, 6);
    EXPECT_EQ(first.state.font, SmallFont);
    EXPECT_EQ(first.state.charSize, 6);
    EXPECT_EQ(first.state.direction, HorizDir);
    EXPECT_EQ(first.state.fillStyle, UserFill);
    EXPECT_EQ(first.state.fillPattern, (FillPattern{0x92, 0x24, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24}));
    EXPECT_EQ(first.state.fillColour, 8);
  }
}

TEST(MenuActions, EachItemRunsItsOwnAction) {
  struct Case {
    MenuAction action;
    Demonstration demonstration;
  };
  const Case cases[kMenuItems] = {
      {EnterTheVector, nullptr},
      {ShowTheVector, nullptr},
      {DemonstrateSorting, InterchangeSortDemo},
      {DemonstrateSorting, BubbleSortDemo},
      {DemonstrateSorting, CountingSortDemo},
      {DemonstrateSorting, DirectInsertionDemo},
      {DemonstrateSorting, DirectSelectionDemo},
      {DemonstrateSorting, BinaryInsertionDemo},
      {SearchForAValue, nullptr},
      {ShowInformation, nullptr},
  };
  for (int item = 1; item <= kMenuItems; ++item) {
    SCOPED_TRACE(item);
    const Case& c = cases[item - 1];
    EXPECT_EQ(MenuItemAt(item).action, c.action);
    EXPECT_EQ(MenuItemAt(item).demonstration, c.demonstration);
  }
}

TEST(MenuActions, TheStateAnItemStartsIn) {
  // Enter reads the key at the level's wait and clears the screen, so what the screens start
  // in is the state at that wait: brown, font 2 at size 6, and the fill the last panel left.
  struct Case {
    const char* keys;
    FillPattern fill;
    uint8_t fillColour;
  };
  const FillPattern solid{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
  const FillPattern hatch{0x92, 0x24, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24};
  const Case cases[] = {
      {"", solid, 0},    // Enter before any arrow: the highlight's black bar
      {"P", hatch, 8},   // after an arrow: the status strip
      {"PH", hatch, 8},  // back on item 1, still the strip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h;
    h.console.Type(c.keys);
    h.console.Type("\x1b");
    MainMenu().Run();
    const GraphicsState& state = CurrentGraphicsState();
    EXPECT_EQ(state.colour, 6);
    EXPECT_EQ(state.font, SmallFont);
    EXPECT_EQ(state.charSize, 6);
    EXPECT_EQ(state.direction, HorizDir);
    EXPECT_EQ(state.fillStyle, UserFill);
    EXPECT_EQ(state.fillPattern, c.fill);
    EXPECT_EQ(state.fillColour, c.fillColour);
  }
}
