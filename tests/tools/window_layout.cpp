// Where the real window puts the picture and the lesson panel on a surface of a given size,
// by the very functions its presenter lays them out with, so that a script can cut the
// picture out of a screenshot without a copy of the rule.
//
//   window_layout <width> <height> [auto|shown|hidden] [step]
//
// Prints two ImageMagick geometries, one a line: the picture's rectangle, then the panel's
// ("none" without one). "auto" (the default) is the panel as it stands before any C: where
// there is room beside the picture; "shown" and "hidden" as after a C asked for it or not.
// `step` is the panel's text step (Ctrl and =), 0 unless given.

#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "platform/picture/lesson_panel_layout.h"

namespace {

bool ReadSize(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= 0;
}

void PrintRect(const PictureRect& rect) {
  if (rect.width <= 0 || rect.height <= 0)
    std::puts("none");
  else
    std::printf("%dx%d+%d+%d\n", rect.width, rect.height, rect.left, rect.top);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0, height = 0, step = 0;
  const std::string_view panel = argc > 3 ? argv[3] : "auto";
  if (argc < 3 || argc > 5 || !ReadSize(argv[1], width) || !ReadSize(argv[2], height) ||
      (panel != "auto" && panel != "shown" && panel != "hidden") || (argc == 5 && !ReadSize(argv[4], step))) {
    std::fputs("usage: window_layout <width> <height> [auto|shown|hidden] [step]\n", stderr);
    return 2;
  }
  const bool wanted = panel == "auto" ? RoomBesidePicture(width, height) : panel == "shown";
  const PanelLayout layout = PlacePictureAndPanel(width, height, wanted, step);
  PrintRect(layout.picture);
  PrintRect(layout.panel);
  return 0;
}
