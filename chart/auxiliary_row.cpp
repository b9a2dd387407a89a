/*
 * Draws an auxiliary row's caption and bars, and mends the bars where a moving bar has erased a
 * pixel row or column in front of them. Mending leaves the row's colour current, so the chart's
 * steps set cyan again afterwards.
 */
#include "chart/auxiliary_row.h"

#include "chart/bar_chart.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"

namespace {
// Left of the first bar, low in the lane, where no bar of either row reaches.
constexpr int kCaptionX = 40;
constexpr int kCaptionY = 88;
constexpr int kPositionPitch = 50;

bool Covers(int height, int y) {
  return height > 0 && y >= AuxiliaryTopRow(height) && y <= kAuxiliaryBottomRow;
}
}  // namespace

void AuxiliaryRow::DrawCaption() const {
  SetColor(kAuxiliaryRowColour);
  OutTextXY(kCaptionX, kCaptionY, name_);
}

void AuxiliaryRow::EraseCaption() const {
  SetColor(kBlack);
  OutTextXY(kCaptionX, kCaptionY, name_);
  SetColor(kLightGrey);
}

// The range test comes before the lookup, which aborts on a position outside 1 to 20.
void AuxiliaryRow::RestoreRow(int position, int y) const {
  if (position < 1 || position > kBarPositions || !Covers((*this)[position], y)) return;
  SetColor(kAuxiliaryRowColour);
  Line(BarLeft(position), y, BarRight(position), y);
}

void AuxiliaryRow::RestoreColumn(int x) const {
  // The position whose columns hold x, if any.
  const int position = (x - BarLeft(0)) / kPositionPitch;
  // The division also assigns the gap after a bar to that bar: x = 95 gives position 1, whose bar
  // ends at column 90, so the last test rejects it.
  if (x < BarLeft(1) || position < 1 || position > kBarPositions || x > BarRight(position)) return;
  const int height = (*this)[position];
  if (height == 0) return;
  SetColor(kAuxiliaryRowColour);
  Line(x, kAuxiliaryBottomRow, x, AuxiliaryTopRow(height));
}

// A height of 0 starts at row 100, below the bottom row 99, and draws nothing.
void DrawAuxiliaryBar(int position, int height) {
  for (int y = AuxiliaryTopRow(height); y <= kAuxiliaryBottomRow; ++y)
    Line(BarLeft(position), y, BarRight(position), y);
}
