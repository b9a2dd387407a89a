#pragma once
#include <array>
#include <cstdint>
// The built-in 8 by 8 font. Row 0 is the top row; bit 7 of a row is its leftmost pixel.
using BitmapGlyph = std::array<uint8_t, 8>;
// The glyph of a character code; codes outside 32..126 give a blank glyph.
const BitmapGlyph& BitmapGlyphOf(uint8_t code);
