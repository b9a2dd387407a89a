#include "chart/aside_slot.h"

#include "chart/bar_chart.h"
#include "chart/chart_observer.h"
#include "platform/colours.h"
#include "platform/graphics.h"

namespace {

void WriteLabelAt(uint8_t position, uint8_t value, uint8_t colour) {
  SetColor(colour);
  OutTextXY(BarLeft(position), kLabelRow, NumberLabel(value));
}
}  // namespace

void DrawSlotCaption(const SlotCaption& caption) {
  SetColor(kWhite);
  OutTextXY(caption.x, kSlotCaptionRow, caption.text);
}

void EraseSlotCaption(const SlotCaption& caption) {
  SetColor(kBlack);
  OutTextXY(caption.x, kSlotCaptionRow, caption.text);
  SetColor(kLightGrey);
}

void WriteSlotLabel(uint8_t value) { WriteLabelAt(kAsideSlot, value, kGreen); }

void EraseSlotLabel(uint8_t value) { WriteLabelAt(kAsideSlot, value, kBlack); }

void EraseSlotBar() {
  ActiveChartObserver().EraseSlotBar();
  SetColor(kBlack);
  for (int y = kBaselineRow; y >= kSidewaysFloor; --y) Line(BarLeft(kAsideSlot), y, BarRight(kAsideSlot), y);
}

void RewriteLabel(uint8_t position, uint8_t shown, uint8_t value) {
  WriteLabelAt(position, shown, kBlack);
  WriteLabelAt(position, value, kGreen);
}
