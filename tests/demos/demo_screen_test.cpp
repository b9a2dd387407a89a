// Whole screens of the six sorting demonstrations compared with pictures drawn from their parts:
// the screen as the bars pause, and the screen at the closing prompt. Equal screens mean
// every text at its point and colour, and no stray pixel anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/demos/demo_fixture.h"

namespace {

struct ScreenCase {
  const char* name;
  std::vector<int> values;
};

const std::vector<ScreenCase> kVectors = {
    {"312", {30, 10, 20}},
    {"Falling", {99, 98, 97, 96, 95, 94, 93, 92, 91, 90}},
};

TEST(DemoScreens, EveryTextLineEndsInsideTheScreen) {
  Harness h;
  for (const DemoScreen* screen : AllDemoScreens()) {
    std::vector<TextAt> lines = screen->explanation;
    lines.push_back(screen->title);
    for (const TextAt& line : lines)
      EXPECT_LE(line.x + TextWidth(line.text), kScreenWidth) << screen->name << ": " << line.text;
  }
}

TEST(DemoScreens, AsTheBarsPauseAndAtTheClosingPrompt) {
  for (const DemoScreen* screen : AllDemoScreens()) {
    for (const ScreenCase& c : kVectors) {
      SCOPED_TRACE(std::string(screen->name) + " " + c.name);
      Harness h;
      Recorder recorder(h);
      h.console.Type("ab");
      const uint8_t n = static_cast<uint8_t>(c.values.size());
      ElementBuffer buffer = BufferOf(c.values);
      const ElementBuffer start = buffer;
      screen->run(n, buffer);
      ASSERT_EQ(recorder.log.front(), "DrawBars(" + std::to_string(n) + ")");

      const std::vector<uint8_t> atBarsPause = recorder.AtFirstPause(recorder.log.front());
      const std::vector<uint8_t>& atPrompt = recorder.keyWaitScreens.back();
      SaveSnapshot(atPrompt, std::string(screen->name) + "_" + c.name + "_end");

      // The binary insertion's caption stands already while the bars pause.
      const bool captionFirst = screen == &BinaryInsertionScreen();
      EXPECT_TRUE(atBarsPause == PictureOf([&] {
                    DrawTitleAndExplanation(*screen);
                    DrawRowCaptionOf(*screen);
                    if (captionFirst) DrawSlotCaptionOf(*screen);
                    DrawBarRow(n, start);
                  }));

      std::vector<int> sorted = c.values;
      std::sort(sorted.begin(), sorted.end());
      const bool counting = screen == &CountingScreen();
      EXPECT_TRUE(atPrompt == PictureOf([&] {
                    DrawTitleAndExplanation(*screen);
                    if (counting) {
                      // The second screen: the result drawn at once under its heading.
                      SetColor(kRed);
                      OutTextXY(50, 80, "vectorul sortat este...");
                      OutTextXY(250, 0, "press any key");
                      DrawBarRow(n, buffer);
                    } else {
                      for (int p = 1; p <= n; ++p) {
                        DrawLabel(p, sorted[static_cast<size_t>(p - 1)]);
                        DrawStandingBar(p, sorted[static_cast<size_t>(p - 1)]);
                      }
                      DrawSortedPrompt();
                    }
                  }));
    }
  }
}

// The exchange sorts checked at the bars' pause by their texts too, each line drawn from its
// first columns to its last, and at the prompt by the sorted bars; with pictures of the
// start, of an exchange half done and of the end.
TEST(DemoScreens, ExchangeSortsTextsThenBarsThenThePrompt) {
  const struct {
    const DemoScreen& (*screen)();
    std::vector<int> values;
    std::vector<int> sorted;
    int midExchangePause;
    std::string picture;
  } cases[] = {
      {BubbleScreen, {30, 10, 20}, {10, 20, 30}, 1 + 101 + 25, "bubble_sort_demo"},
      // Halfway through the exchange of positions 1 and 2: the 99 and the 5 pass each other.
      {InterchangeScreen, {99, 5, 60, 1}, {1, 5, 60, 99}, 1 + 101 + 26, "interchange_sort_demo"},
  };
  for (const auto& c : cases) {
    const DemoScreen& screen = c.screen();
    SCOPED_TRACE(screen.name);
    Harness h;
    bool sawBars = false;
    int pauses = 0;
    h.console.onPause = [&](uint64_t, uint16_t ms) {
      ++pauses;
      if (ms == 2800) {
        // Texts and bars are all drawn before the bars' pause.
        sawBars = true;
        EXPECT_TRUE(ScreenIs(DemoTexts(screen).FreshBars(c.values)));
        ExpectLinesInsideScreen(screen.explanation, kYellow);
        EXPECT_LE(screen.title.x + TextWidth(screen.title.text) - 1, kScreenWidth - 1);
        SaveScreen(c.picture + "_start");
      }
      if (pauses == c.midExchangePause) SaveScreen(c.picture + "_mid_exchange");
    };
    bool sawPrompt = false;
    h.console.onKeyWait = [&] {
      sawPrompt = true;
      Scene end = DemoTexts(screen);
      for (size_t i = 0; i < c.sorted.size(); ++i) end.Standing(int(i) + 1, c.sorted[i]);
      for (size_t i = 0; i < c.sorted.size(); ++i) end.Label(int(i) + 1, c.sorted[i]);
      end.Text(250, 0, "press any key", kRed).Text(50, 80, "vectorul sortat este...", kRed);
      EXPECT_TRUE(ScreenIs(end));
      SaveScreen(c.picture + "_end");
    };
    RunDemo(screen.run, c.values, h);
    EXPECT_TRUE(sawBars);
    EXPECT_TRUE(sawPrompt);
  }
}

}  // namespace
