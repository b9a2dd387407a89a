#pragma once
// Where two pages of the lesson panel differ (platform/sdl/lesson_panel_page.h): a view that
// differs from the one before in a few texts is drawn again, and sent to the screen, only
// there.

#include <vector>

#include "platform/picture/picture_layout.h"
#include "platform/sdl/lesson_panel_page.h"

// Where a text's letters may ink: its box, and a margin for the marks some letters reach
// past it with (a comma below "ț", a circumflex over "Î").
PictureRect InkOf(const PanelText& text);

// The rectangles of the panel whose pixels differ between two pages of the same area: where
// a text or a box of one is not in the other, as few as they merge into.
std::vector<PictureRect> ChangedAreas(const PanelPage& before, const PanelPage& after);
