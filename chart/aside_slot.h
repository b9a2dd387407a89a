#pragma once
// The aside slot, position 11 right of the tenth bar, where the insertion and selection
// demonstrations keep the value they have set aside: its white caption under the label
// row, its green label, and the erasure of its bar once the value has gone back; and the
// rewriting of a label when a shift carries a value to a new place.

#include <cstdint>
#include <string_view>

// The caption's point differs by caption so that each stands under the slot's bar.
struct SlotCaption {
  int x;
  std::string_view text;
};
inline constexpr int kSlotCaptionRow = 230;
inline constexpr SlotCaption kTempCaption{568, "temp"};
inline constexpr SlotCaption kMinCaption{572, "min"};

// The caption in white.
void DrawSlotCaption(const SlotCaption& caption);
// The caption again in black; leaves light grey current, as the closing prompt expects.
void EraseSlotCaption(const SlotCaption& caption);

// The value's label at the slot's label point, in green.
void WriteSlotLabel(uint8_t value);
// The same label again in black.
void EraseSlotLabel(uint8_t value);

// Rows 200 up to 100 of the slot's columns in black, at once: whatever bar stands there,
// even one left lifted, is gone. Leaves black current. The chart observer hears of it.
void EraseSlotBar();

// The label of `position` erased (it shows `shown`) and `value` written in its place.
void RewriteLabel(uint8_t position, uint8_t shown, uint8_t value);
