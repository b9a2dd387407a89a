#pragma once
// The two drawing operations that give the menu and the information screen their look: a
// rectangle filled with one of the program's own 8 by 8 patterns, and a caption written
// twice, the second copy one pixel right and down.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/bgi/graphics.h"

inline constexpr int kPanelPatternCount = 28;
inline constexpr uint8_t kSolidPattern = 0;
inline constexpr uint8_t kHatchPattern = 20;  // the diagonal hatch of the menu's background

// Row k of a pattern is pixel row k of the cell, top row first; bit 7 is the leftmost pixel.
extern const std::array<FillPattern, kPanelPatternCount> PanelPatterns;

// Fills the rectangle (corners included) with `pattern` in `colour` on black, and leaves that
// pattern and colour as the fill. A pattern number beyond the table draws nothing and
// changes nothing. The drawing colour is left alone.
void DrawPanel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour, uint8_t pattern);

// Writes `text` at (x, y) in firstColour, then again at (x + 1, y + 1) in secondColour, in
// `font` at `size`. Leaves secondColour as the drawing colour and the bitmapped font at
// size 0 as the text style, so whoever writes next sets the style it needs.
void DrawCaption(int16_t x, int16_t y, std::string_view text, uint8_t firstColour, uint8_t secondColour,
                 uint8_t font, uint8_t size);
