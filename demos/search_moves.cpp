#include "demos/search_moves.h"

#include "chart/bar_chart.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/delay.h"

namespace {

constexpr int kMessageX = 50;
constexpr int kMessageY = 250;

// Steps of both slides at probe m: the two raised bars close in until 29 columns part them.
int SlideSpan(uint8_t m) { return 25 * (kAsideSlot - m); }

}  // namespace

void DrawSearchedBar(uint8_t x) {
  SetColor(kWhite);
  WriteBarNumber(kAsideSlot, x);
  SetColor(kCyan);
  DrawBarFromBaseline(kAsideSlot, x);
}

// Each slide is one move of the animation, as the chart's lifts and drops are.
void SlideTogether(uint8_t m, uint8_t probed, uint8_t x) {
  MarkMoveBegins();
  for (int k = 0; k <= SlideSpan(m) - 20; ++k)
    SidewaysStep(
        {{BarRight(m) + k, BarLeft(m) + k, probed}, {BarLeft(kAsideSlot) - k, BarRight(kAsideSlot) - k, x}});
}

// The first ten steps go over columns already drawn and erased; the bars then travel home.
void SlideBack(uint8_t m, uint8_t probed, uint8_t x) {
  MarkMoveBegins();
  for (int k = SlideSpan(m); k >= 10; --k)
    SidewaysStep({{BarLeft(m) - 10 + k, BarLeft(m) + k, probed},
                  {BarRight(kAsideSlot) + 10 - k, BarRight(kAsideSlot) - k, x}});
}

void WriteSearchMessage(std::string_view text) {
  SetColor(kMagenta);
  OutTextXY(kMessageX, kMessageY, text);
}
