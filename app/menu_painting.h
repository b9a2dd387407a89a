#pragma once
// The pieces of the menu screen: the framed panel on the hatched background, the title,
// the item labels and the status line under the frame.

#include <cstdint>
#include <string_view>

#include "app/menu_item.h"

inline constexpr int16_t kItemX = 285;
inline constexpr int16_t kFirstItemY = 138;
inline constexpr int16_t kItemRowHeight = 13;

struct ScreenPoint {
  int16_t x = 0;
  int16_t y = 0;
};

// The top left point of item `item`'s label (1 to 10): rows of 13 down from (285, 138).
ScreenPoint ItemLabelPoint(int item);

// The whole screen's background and the framed panel with its light blue field.
void DrawMenuFrame();
// Every item's label of `page`, plain, in one column from the first row.
void DrawItemLabels(const MenuPage& page);
// The page's title, stacked in six layers: "Algoritmi de sortare" where it always stood,
// another title centred on the same middle.
void DrawMenuTitle(std::string_view title);
// One item's label at row y, on the field's light blue or on the highlight's black bar.
void PaintItem(int16_t y, std::string_view label, bool highlighted);
// `text` centred under the frame; with repaintStrip the old text is wiped first by the
// background's own hatch. Leaves brown and font 2 at size 6 current, the state every
// screen the menu calls starts in.
void ShowStatusLine(std::string_view text, bool repaintStrip);
