// Makes one of the program's stroked font files from a Hershey font in the .jhf form of
// Debian's hershey-fonts-data: 95 glyphs, ASCII 32 to 126, one glyph a line.
//
//   make_font <input.jhf> <output.CHR> <cell top in font units> [digit width factor]
//
// The cell top is where OutTextXY's y lands: how far above the capitals the text's top-left
// point sits, which sets how a text rests in the boxes the screens were laid out for.
// The digit width factor narrows the digits: the number entry draws a second digit 8 pixels
// right of the first, so digits must fit 8 pixels at the size the screens use.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/bgi/stroke_font.h"

namespace {

bool ParseGlyph(const std::string& line, StrokeGlyph& glyph) {
  if (line.size() < 10) return false;
  int count = std::atoi(line.substr(5, 3).c_str());
  std::string data = line.substr(8);
  while (!data.empty() && (data.back() == '\r' || data.back() == '\n')) data.pop_back();
  if (count < 1 || static_cast<int>(data.size()) < 2 * count) return false;
  glyph.left = static_cast<int8_t>(data[0] - 'R');
  glyph.right = static_cast<int8_t>(data[1] - 'R');
  for (size_t i = 1; i < static_cast<size_t>(count); ++i) {
    char cx = data[2 * i], cy = data[2 * i + 1];
    if (cx == ' ' && cy == 'R')
      glyph.points.push_back({-128, -128});
    else
      glyph.points.push_back({static_cast<int8_t>(cx - 'R'), static_cast<int8_t>(cy - 'R')});
  }
  return true;
}

// Scales a glyph's x coordinates about its centre line, side bearings included.
void Narrow(StrokeGlyph& glyph, double factor) {
  auto scaled = [factor](int x) { return static_cast<int8_t>(std::lround(x * factor)); };
  glyph.left = scaled(glyph.left);
  glyph.right = scaled(glyph.right);
  for (StrokePoint& p : glyph.points)
    if (!p.PenUp()) p.x = scaled(p.x);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: make_font <input.jhf> <output.CHR> <cell top> [digit width factor]\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "make_font: cannot read " << argv[1] << "\n";
    return 1;
  }
  StrokeFont font;
  font.firstCode = 32;
  font.top = static_cast<int8_t>(std::atoi(argv[3]));
  font.baseline = 9;
  font.bottom = 16;
  double digitWidth = argc == 5 ? std::atof(argv[4]) : 1.0;
  std::string line;
  while (std::getline(in, line) && font.glyphs.size() < 95) {
    StrokeGlyph glyph;
    if (!ParseGlyph(line, glyph)) continue;
    char code = static_cast<char>(32 + font.glyphs.size());
    if (code >= '0' && code <= '9') Narrow(glyph, digitWidth);
    font.glyphs.push_back(glyph);
  }
  if (font.glyphs.size() != 95) {
    std::cerr << "make_font: " << argv[1] << " holds " << font.glyphs.size() << " glyphs, not 95\n";
    return 1;
  }
  std::vector<uint8_t> bytes = EncodeStrokeFont(font);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "make_font: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
