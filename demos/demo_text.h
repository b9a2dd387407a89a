#pragma once
// What the demonstration screens write besides the bars: a title and an explanation, each
// line at its fixed point.

#include <span>
#include <string_view>

#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"

struct TextLine {
  int x;
  int y;
  std::string_view text;
};

// Each line at its point, in the colour in force.
inline void WriteLines(std::span<const TextLine> lines) {
  for (const TextLine& line : lines) OutTextXY(line.x, line.y, line.text);
}

// The title in the colour in force (the brown the menu leaves), the explanation in yellow.
inline void WriteTitleAndExplanation(const TextLine& title, std::span<const TextLine> explanation) {
  OutTextXY(title.x, title.y, title.text);
  SetColor(kYellow);
  WriteLines(explanation);
}
