#pragma once
// The picture a test expects, drawn with the program's own drawing operations on a cleared
// screen: a screen that matches it byte for byte shows these texts and shapes, at these
// points, in these colours, and nothing else.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A text at its point in its colour.
struct TextAt {
  int x;
  int y;
  std::string text;
  uint8_t colour;
};

// Each text at its point in its colour, in the order given.
void WriteTexts(const std::vector<TextAt>& texts);

// What `draw` leaves on a cleared screen. The screen under test and the drawing colour are
// put back afterwards, so this may run in the middle of an animation.
std::vector<uint8_t> PictureOf(const std::function<void()>& draw);
// The texts alone on a cleared screen.
std::vector<uint8_t> PictureOf(const std::vector<TextAt>& texts);
