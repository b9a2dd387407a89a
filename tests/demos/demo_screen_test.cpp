// Whole screens of the four demonstrations compared with pictures drawn from their parts:
// the screen as the bars pause, and the screen at the closing prompt. Equal screens mean
// every text at its point and colour, and no stray pixel anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "tests/demos/demo_fixture.h"

namespace {

struct ScreenCase {
  const char* name;
  std::vector<uint8_t> values;
};

const std::vector<ScreenCase> kVectors = {
    {"312", {30, 10, 20}},
    {"Falling", {99, 98, 97, 96, 95, 94, 93, 92, 91, 90}},
};

ElementBuffer BufferOfValues(const std::vector<uint8_t>& values) {
  ElementBuffer buffer = BufferOf({});
  for (size_t p = 0; p < values.size(); ++p) buffer[static_cast<int>(p) + 1] = values[p];
  return buffer;
}

void DrawCaption(const DemoScreen& screen) {
  if (screen.caption.text.empty()) return;
  SetColor(15);
  OutTextXY(screen.caption.x, screen.caption.y, screen.caption.text);
}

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
      ElementBuffer buffer = BufferOfValues(c.values);
      const ElementBuffer start = buffer;
      screen->run(n, buffer);
      ASSERT_EQ(recorder.log.front(), "DrawBars(" + std::to_string(n) + ")");

      const std::vector<uint8_t> atBarsPause = recorder.AtFirstPause(recorder.log.front());
      const std::vector<uint8_t>& atPrompt = recorder.keyWaitScreens.back();
      SaveSnapshot(atPrompt, std::string(screen->name) + "_" + c.name + "_end");

      // The binary insertion's caption stands already while the bars pause.
      const bool captionFirst = screen == &BinaryInsertionScreen();
      EXPECT_TRUE(atBarsPause == Reference([&] {
                    DrawTitleAndExplanation(*screen);
                    if (captionFirst) DrawCaption(*screen);
                    DrawBarRow(n, start);
                  }));

      std::vector<uint8_t> sorted = c.values;
      std::sort(sorted.begin(), sorted.end());
      const bool counting = screen == &CountingScreen();
      EXPECT_TRUE(atPrompt == Reference([&] {
                    DrawTitleAndExplanation(*screen);
                    if (counting) {
                      // The second screen: the result drawn at once under its heading.
                      SetColor(4);
                      OutTextXY(50, 80, "vectorul sortat este...");
                      OutTextXY(250, 0, "press any key");
                      DrawBarRow(n, buffer);
                    } else {
                      for (int p = 1; p <= n; ++p) {
                        DrawLabel(p, sorted[p - 1]);
                        DrawStandingBar(p, sorted[p - 1]);
                      }
                      DrawSortedPrompt();
                    }
                  }));
    }
  }
}

}  // namespace
