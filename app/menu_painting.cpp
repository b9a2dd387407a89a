#include "app/menu_painting.h"

#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "app/panels.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"

namespace {

constexpr uint8_t kItemSize = 5, kStatusSize = 6, kTitleSize = 5;
constexpr int16_t kStatusY = 295;
// Below this row the item list would leave the field, so the next label starts a new column.
constexpr int16_t kLastItemRowY = 265;
constexpr int kRowsPerColumn = (kLastItemRowY - kFirstItemY) / kItemRowHeight + 1;
constexpr int16_t kColumnWidth = 80;
// The highlight's bar spans the first column only.
static_assert(kMenuItems <= kRowsPerColumn, "every item's label lies in the first column");
static_assert(kOtherMethodItems <= kRowsPerColumn, "every item's label lies in the first column");

}  // namespace

void DrawMenuFrame() {
  DrawPanel(0, 0, 639, 479, kDarkGrey, kHatchPattern);
  DrawPanel(210, 138, 462, 292, kBlack, kSolidPattern);  // the shadow
  DrawPanel(200, 128, 452, 282, kLightGrey, kSolidPattern);
  // Light from the top left: the outer edge lit above and right of the inner one ...
  SetColor(kWhite);
  Line(200, 128, 452, 128);
  Line(452, 128, 452, 282);
  Line(206, 134, 206, 276);
  Line(206, 276, 446, 276);
  // ... and shaded on the other sides, so the field looks sunk into a raised frame.
  SetColor(kDarkGrey);
  Line(200, 128, 200, 282);
  Line(200, 282, 452, 282);
  Line(206, 134, 446, 134);
  Line(446, 134, 446, 276);
  DrawPanel(207, 135, 445, 275, kLightBlue, kSolidPattern);
}

ScreenPoint ItemLabelPoint(int item) {
  const int column = (item - 1) / kRowsPerColumn, row = (item - 1) % kRowsPerColumn;
  return {static_cast<int16_t>(kItemX + kColumnWidth * column),
          static_cast<int16_t>(kFirstItemY + kItemRowHeight * row)};
}

void DrawItemLabels(const MenuPage& page) {
  for (int item = 1; item <= page.ItemCount(); ++item) {
    const ScreenPoint at = ItemLabelPoint(item);
    DrawCaption(at.x, at.y, page.Text(page.ItemAt(item).label), kBlack, kLightCyan, SmallFont, kItemSize);
  }
}

void DrawMenuTitle(std::string_view title) {
  constexpr std::string_view kMainTitle = "Algoritmi de sortare";
  int16_t left = 80;
  if (title != kMainTitle) {
    SetTextStyle(ComplexFont, HorizDir, kTitleSize);
    left = static_cast<int16_t>(left + (TextWidth(kMainTitle) - TextWidth(title)) / 2);
  }
  const auto at = [left](int offset) { return static_cast<int16_t>(left + offset); };
  DrawCaption(at(0), 45, title, kDarkGrey, kDarkGrey, ComplexFont, kTitleSize);
  for (int offset = 1; offset <= 4; ++offset)
    DrawCaption(at(offset), 45, title, kBlack, kBlack, ComplexFont, kTitleSize);
  DrawCaption(at(5), 45, title, kDarkGrey, kDarkGrey, ComplexFont, kTitleSize);
}

void PaintItem(int16_t y, std::string_view label, bool highlighted) {
  int16_t top = static_cast<int16_t>(y + 3), bottom = static_cast<int16_t>(y + 15);
  DrawPanel(283, top, 375, bottom, highlighted ? kBlack : kLightBlue, kSolidPattern);
  DrawCaption(kItemX, y, label, kBlack, highlighted ? kYellow : kLightCyan, SmallFont, kItemSize);
}

void ShowStatusLine(std::string_view text, bool repaintStrip) {
  // One column past the right edge, clipped; the hatch is anchored to the screen, so the
  // strip joins the background without a seam.
  if (repaintStrip) DrawPanel(0, kStatusY, 640, 320, kDarkGrey, kHatchPattern);
  int half = static_cast<int>(text.size() / 2);
  SetTextStyle(SmallFont, HorizDir, kStatusSize);
  SetColor(kYellow);
  OutTextXY(320 - 9 * half, kStatusY, text);
  SetColor(kBrown);
  OutTextXY(321 - 9 * half, kStatusY + 1, text);
}
