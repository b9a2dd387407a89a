// The lines of text of one colour in a picture, as a screenshot shows them, and how tall the
// first letter of each is: to measure the lesson panel's letters on the real window.
//
//   text_lines <picture.ppm> <RRGGBB>
//
// The picture is a binary PPM (ImageMagick writes one: convert shot.png -crop ... ppm:out).
// A pixel is of the colour where it is that colour laid over a dark background with four
// fifths of its weight or more, as the strokes of smoothed letters are. Prints one line a
// band of rows that hold the colour, top to bottom: "<top> <bottom> <height>", the height of the
// band's leftmost letter (the first run of columns holding the colour; the upper line where
// two lines touch).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

bool ReadPpm(const std::string& path, Picture& picture) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maximum = 0;
  in >> magic >> picture.width >> picture.height >> maximum;
  if (magic != "P6" || maximum != 255 || picture.width <= 0 || picture.height <= 0) return false;
  in.get();
  picture.rgb.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
  in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
  return static_cast<bool>(in);
}

// Whether `pixel` is `colour` laid over a dark background with four fifths of its weight or more.
bool OfColour(const unsigned char* pixel, const std::array<int, 3>& colour) {
  double dot = 0, norm = 0;
  for (size_t c = 0; c < 3; ++c) {
    dot += pixel[c] * colour[c];
    norm += colour[c] * colour[c];
  }
  const double weight = norm > 0 ? dot / norm : 0;
  if (weight < 0.8) return false;
  for (size_t c = 0; c < 3; ++c)
    if (std::abs(pixel[c] - weight * colour[c]) > 60) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Picture picture;
  unsigned int hex = 0;
  if (argc != 3 || std::sscanf(argv[2], "%6x", &hex) != 1 || !ReadPpm(argv[1], picture)) {
    std::fputs("usage: text_lines <picture.ppm> <RRGGBB>\n", stderr);
    return 2;
  }
  const std::array<int, 3> colour{static_cast<int>(hex >> 16 & 255), static_cast<int>(hex >> 8 & 255),
                                  static_cast<int>(hex & 255)};
  const int w = picture.width, h = picture.height;
  std::vector<char> mask(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      mask[at] = OfColour(&picture.rgb[at * 3], colour) ? 1 : 0;
    }
  const auto on = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h &&
           mask[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  };
  std::vector<bool> rowLit(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w && !rowLit[static_cast<size_t>(y)]; ++x) rowLit[static_cast<size_t>(y)] = on(x, y);
  for (int top = 0; top < h;) {
    if (!rowLit[static_cast<size_t>(top)]) {
      ++top;
      continue;
    }
    int bottom = top;
    while (bottom + 1 < h && rowLit[static_cast<size_t>(bottom) + 1]) ++bottom;
    // The band's first letter: its first run of columns that hold the colour, and of the rows
    // those columns hold it in, the first run (the upper line where two lines touch).
    int left = 0;
    const auto columnLit = [&](int x) {
      for (int y = top; y <= bottom; ++y)
        if (on(x, y)) return true;
      return false;
    };
    while (left < w && !columnLit(left)) ++left;
    int right = left;
    while (right + 1 < w && columnLit(right + 1)) ++right;
    const auto rowLitThere = [&](int y) {
      for (int x = left; x <= right; ++x)
        if (on(x, y)) return true;
      return false;
    };
    int least = top;
    while (least < bottom && !rowLitThere(least)) ++least;
    int most = least;
    while (most < bottom && rowLitThere(most + 1)) ++most;
    std::printf("%d %d %d\n", top, bottom, most - least + 1);
    top = bottom + 1;
  }
  return 0;
}
