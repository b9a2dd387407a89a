#pragma once
// Stroked fonts: each glyph a list of pen strokes in font units, scaled to the character
// size at drawing time. The font files hold our own compact format, made at build time from
// the Hershey fonts; a file that does not parse in full is refused whole.
//
// File layout (all integers little-endian):
//   "ALGOCHR1"                         magic, 8 bytes
//   u8 first code, u8 glyph count
//   i8 cell top, i8 baseline, i8 cell bottom   (font units, y downwards)
//   per glyph: i8 left, i8 right, u16 point count, then point count (i8 x, i8 y) pairs;
//              the pair (-128, -128) lifts the pen
//   u32 FNV-1a hash of every byte before it

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StrokePoint {
  int8_t x = 0, y = 0;
  bool PenUp() const { return x == -128 && y == -128; }
};

struct StrokeGlyph {
  int8_t left = 0, right = 0;  // the advance is right - left
  std::vector<StrokePoint> points;
};

struct StrokeFont {
  uint8_t firstCode = 32;
  int8_t top = -16, baseline = 9, bottom = 16;
  std::vector<StrokeGlyph> glyphs;

  // The glyph of a character code, or null when the font has none.
  const StrokeGlyph* Find(uint8_t code) const;
};

std::vector<uint8_t> EncodeStrokeFont(const StrokeFont& font);
std::optional<StrokeFont> DecodeStrokeFont(const std::vector<uint8_t>& bytes);
// Reads and decodes a whole file; nothing when it is missing, unreadable or damaged.
std::optional<StrokeFont> LoadStrokeFont(const std::string& path);
