/*
 * Draws the slot's texts and removes them by writing the same text again in black at the same
 * point. An erase therefore needs exactly the value that was written.
 */
#include "chart/aside_slot.h"

#include "chart/bar_chart.h"
#include "chart/chart_observer.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"

namespace {

void WriteLabelAt(uint8_t position, uint8_t value, uint8_t colour) {
  SetColor(colour);
  WriteBarNumber(position, value);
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
  DrawBarFromBaseline(kAsideSlot, kBaselineRow - kSidewaysFloor);
}

// If 42 stands there, `shown` must be 42; another number would leave parts of the old digits under
// the new label.
void RewriteLabel(uint8_t position, uint8_t shown, uint8_t value) {
  WriteLabelAt(position, shown, kBlack);
  WriteLabelAt(position, value, kGreen);
}
