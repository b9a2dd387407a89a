// Draws the program's icon with its own graphics library: a few bars of its chart, a pair of
// them lifted mid-exchange, in its palette on its black screen. Writes the icon as PNGs of
// 48, 64, 128, 192, 256 and 512 pixels (192 and 512 for the web page's manifest), as an SVG,
// and as the palette indices the window shows.
//
//   make_icon <icon folder> <window icon include file>
//
// The picture is laid out on a grid of 16 by 16 cells of 4 pixels at the 64-pixel size, so
// every size is an exact nearest-neighbour scaling of it.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/console/console.h"
#include "platform/picture/png_writer.h"

namespace {

constexpr int kGrid = 16;
constexpr int kCell = 4;
constexpr int kSide = kGrid * kCell;  // the window icon's size, and the drawing's

// A screen with nothing behind it: the drawing needs no window, no keys and no clock.
class DrawingOnlyConsole final : public Console {
 public:
  bool OpenScreen() override { return true; }
  void CloseScreen() override {}
  void Pause(uint16_t) override {}
  void WaitForKeystroke() override {}
  KeyBuffer& TypeAhead() override { return typeAhead_; }
  TimeOfDay Now() override { return {}; }
  void MarkMoveBegins() override {}
  MoveReplay* Replay() override { return nullptr; }
  bool SetAnimationLeavable(bool) override { return false; }
  void UseStartingControls(const StartingControls&) override {}
  void ShowNotice(const std::string&) override {}
  void ShowExercise(const ExerciseDisplay&) override {}
  int SpeedHalvings() override { return 0; }
  [[noreturn]] void Terminate(int exitCode) override { std::exit(exitCode); }

 private:
  KeyBuffer typeAhead_;
};

// Cells (column, row, columns, rows) filled in one colour.
void Cells(int column, int row, int columns, int rows, uint8_t colour) {
  SetFillStyle(1, colour);
  Bar(column * kCell, row * kCell, (column + columns) * kCell - 1, (row + rows) * kCell - 1);
}

// Five bars two cells wide on the chart's baseline, the third and fourth lifted as the chart
// lifts a pair before it exchanges them; under each bar, the green of its label.
void DrawIcon() {
  struct BarCells {
    int height, lift;
  };
  const BarCells bars[5] = {{4, 0}, {8, 0}, {5, 2}, {10, 2}, {6, 0}};
  constexpr int kBaseline = 13;  // the row below the bars' feet
  Cells(0, 0, kGrid, kGrid, kBlack);
  for (int i = 0; i < 5; ++i) {
    const int column = 1 + 3 * i;
    Cells(column, kBaseline - bars[i].lift - bars[i].height, 2, bars[i].height, kCyan);
    Cells(column, kBaseline + 1, 2, 1, kGreen);
  }
}

// The drawing, scaled by nearest neighbour to `side` pixels.
std::vector<uint8_t> Scaled(int side) {
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      pixels[static_cast<size_t>(y * side + x)] = GetPixel(x * kSide / side, y * kSide / side);
  return pixels;
}

std::string Hex(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffffu);
  return text;
}

// One rectangle a run of equal cells in a row.
bool WriteSvg(const std::string& path) {
  std::ofstream out(path);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSide << "\" height=\"" << kSide
      << "\" viewBox=\"0 0 " << kGrid << " " << kGrid << "\" shape-rendering=\"crispEdges\">\n";
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid;) {
      const uint8_t colour = GetPixel(column * kCell, row * kCell);
      int end = column + 1;
      while (end < kGrid && GetPixel(end * kCell, row * kCell) == colour) ++end;
      out << "<rect x=\"" << column << "\" y=\"" << row << "\" width=\"" << end - column
          << "\" height=\"1\" fill=\"" << Hex(kVgaPalette[colour & 15]) << "\"/>\n";
      column = end;
    }
  }
  out << "</svg>\n";
  return static_cast<bool>(out.flush());
}

bool WriteWindowIcon(const std::string& path) {
  std::ofstream out(path);
  out << "// Made by make_icon: the window icon, " << kSide << " by " << kSide << " palette indices.\n";
  const std::vector<uint8_t> pixels = Scaled(kSide);
  for (size_t i = 0; i < pixels.size(); ++i) out << int(pixels[i]) << ((i + 1) % kSide ? "," : ",\n");
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon <icon folder> <window icon include file>\n");
    return 2;
  }
  DrawingOnlyConsole console;
  UseConsole(console);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, "");
  DrawIcon();
  const std::string folder = argv[1];
  for (int side : {48, 64, 128, 192, 256, 512}) {
    const std::vector<uint8_t> pixels = Scaled(side);
    const std::string path = folder + "/algoritmi-" + std::to_string(side) + ".png";
    if (!WritePalettePng(path, pixels.data(), side, side)) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (!WriteSvg(folder + "/algoritmi.svg") || !WriteWindowIcon(argv[2])) {
    std::fprintf(stderr, "make_icon: cannot write the SVG or the window icon\n");
    return 1;
  }
  CloseGraph();
  return 0;
}
