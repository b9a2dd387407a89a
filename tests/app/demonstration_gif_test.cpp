// The GIF of a demonstration, read back by Pillow (tests/tools/gif_frames.py), a decoder
// that shares nothing with the encoder: its frames are the screens the demonstration's
// pauses show, in their order, and its delays add up to the demonstration's time at the
// pace it was made at, within one of its frames per frame.

#include "app/demonstration_gif.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demos/demos.h"
#include "platform/picture/gif_animation.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/gif_decoding.h"
#include "tests/harness/harness.h"

namespace {

using Screen = std::vector<uint8_t>;

// What a plain run of the demonstration showed: the screen at the start of each pause and
// how long the pause held it, then the closing screen.
struct PlainRun {
  std::vector<Screen> screens;
  std::vector<Micros> lengths;
  Screen closing;
};

PlainRun RunPlainly(Demonstration demo, const std::vector<int>& values, int speedHalvings) {
  Harness h;
  h.console.UseStartingControls({speedHalvings, false, false});
  PlainRun run;
  PauseSpeed speed;
  speed.SetHalvings(speedHalvings);
  h.console.onPause = [&](uint64_t, uint16_t ms) {
    run.screens.push_back(Snapshot());
    run.lengths.push_back(speed.Length(ms));
  };
  h.console.onKeyWait = [&] { run.closing = Snapshot(); };
  h.console.Type(" ");
  ElementBuffer copy;
  RunDemonstrationBracket(demo, WorkingVectorOf(values), copy);
  return run;
}

DemonstrationGif Made(Demonstration demo, const std::vector<int>& values, int speedHalvings) {
  Harness h;
  PauseSpeed speed;
  speed.SetHalvings(speedHalvings);
  return MakeDemonstrationGif(demo, WorkingVectorOf(values), speed, 0);
}

TEST(DemonstrationGif, BubbleSortOf312DecodesToItsScreensInOrderHeldForItsTime) {
  struct Case {
    int speedHalvings;
  } cases[] = {{0}, {2}, {-1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pace halvings " + std::to_string(c.speedHalvings));
    const PlainRun plain = RunPlainly(BubbleSortDemo, {3, 1, 2}, c.speedHalvings);
    const DemonstrationGif gif = Made(BubbleSortDemo, {3, 1, 2}, c.speedHalvings);
    ASSERT_TRUE(gif.bytes.has_value());
    const std::vector<DecodedFrame> frames = DecodedGif(*gif.bytes);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(static_cast<int>(frames.size()), gif.frames);

    // Each frame is one of the screens, later than the one before it.
    size_t next = 0;
    for (size_t k = 0; k + 1 < frames.size(); ++k) {
      while (next < plain.screens.size() && plain.screens[next] != frames[k].screen) ++next;
      ASSERT_LT(next, plain.screens.size()) << "frame " << k << " is no screen of the run, or out of order";
      ++next;
    }
    EXPECT_EQ(frames.front().screen, plain.screens.front());
    EXPECT_EQ(frames.back().screen, plain.closing);
    EXPECT_EQ(frames.back().delayMs, kClosingHoldMicros / 1000);

    Micros nominal = 0;
    for (Micros length : plain.lengths) nominal += length;
    EXPECT_EQ(gif.recorded, nominal);
    int64_t delays = 0;
    for (size_t k = 0; k + 1 < frames.size(); ++k) {
      EXPECT_GE(frames[k].delayMs, GifAnimation::kFrameHundredths * 10) << "frame " << k;
      delays += frames[k].delayMs;
    }
    const int64_t frameMs = GifAnimation::kFrameMicros / 1000;
    EXPECT_NEAR(static_cast<double>(delays), static_cast<double>(nominal) / 1000.0,
                static_cast<double>(frameMs * static_cast<int64_t>(frames.size())));
  }
}

TEST(DemonstrationGif, EachMethodsGifOfItsLongestVectorStaysUnderTwoMegabytes) {
  const std::vector<std::vector<int>> vectors = {
      {99, 90, 80, 70, 60, 50, 40, 30, 20, 10},
      {5, 93, 41, 67, 12, 88, 40, 76, 23, 59},
  };
  for (const DemoScreen* screen : AllDemoScreens())
    for (const std::vector<int>& values : vectors) {
      SCOPED_TRACE(std::string(screen->name) + " on " + testing::PrintToString(values));
      // At the slowest pace the pictures stand longest, but are the same ones.
      const DemonstrationGif gif = Made(screen->run, values, 0);
      ASSERT_TRUE(gif.bytes.has_value());
      EXPECT_LT(gif.bytes->size(), size_t{2} * 1024 * 1024);
    }
}

}  // namespace
