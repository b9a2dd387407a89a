// The picture at any size on a memory surface: whole scales as exact blocks; other scales
// with equally wide pixels, mixing only neighbouring colours in one output pixel between
// them, single-pixel lines kept sharp; mixed colours in each pixel format; and a changed
// box drawn alone giving the same surface as the whole picture drawn again.

#include "platform/picture/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/picture/picture_layout.h"
#include "tests/harness/memory_surface.h"

namespace {

constexpr ScreenBox kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

// The surface's pixel values of the palette, in the scaler's default channels.
std::array<uint32_t, 16> Palette() {
  std::array<uint32_t, 16> colours;
  std::copy(kVgaPalette.begin(), kVgaPalette.end(), colours.begin());
  return colours;
}

uint32_t ChannelOf(uint32_t rgb, int shift) { return (rgb >> shift) & 0xff; }

std::vector<uint8_t> PictureOf(const std::function<uint8_t(int, int)>& colour) {
  std::vector<uint8_t> picture(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) picture[static_cast<size_t>(y * kScreenWidth + x)] = colour(x, y);
  return picture;
}

// The picture drawn whole onto a surface of its own size.
MemorySurface Drawn(const std::vector<uint8_t>& picture, int width, int height) {
  MemorySurface memory(width, height, 4);
  PictureScaler scaler;
  scaler.Place(PictureRect{0, 0, width, height});
  scaler.Draw(picture.data(), kWholeScreen, Palette(), memory.surface);
  return memory;
}

// The source pixel whose area holds the centre of output pixel `x` of `size`.
int Covering(int x, int size, int sourceSize) {
  return std::min(sourceSize - 1, static_cast<int>((2 * int64_t{x} + 1) * sourceSize / (2 * int64_t{size})));
}

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

TEST(PictureScaler, AtAWholeScaleEachSourcePixelIsAnExactBlock) {
  const std::vector<uint8_t> picture = SourcePicture();
  for (int scale = 1; scale <= 4; ++scale) {
    EXPECT_EQ(ScaleTaps(kScreenWidth * scale, kScreenWidth).back(), (ScaleTap{kScreenWidth - 1, 0}));
    MemorySurface memory = Drawn(picture, kScreenWidth * scale, kScreenHeight * scale);
    int wrong = 0;
    for (int y = 0; y < kScreenHeight * scale; ++y)
      for (int x = 0; x < kScreenWidth * scale; ++x)
        wrong += memory.At(x, y) != kVgaPalette[SourceColour(x / scale, y / scale)];
    EXPECT_EQ(wrong, 0) << "at " << scale << " times";
  }
}

// A mostly black picture with single-pixel lines, dots and a patch of many colours.
uint8_t Sparse(int x, int y) {
  if (x >= 300 && x < 340 && y >= 300 && y < 340) return SourceColour(x, y);
  if (x % 37 == 5) return kWhite;
  if (y % 23 == 7) return kYellow;
  if ((x * 13 + y * 7) % 101 == 0) return kRed;
  return kBlack;
}

TEST(PictureScaler, AtOtherSizesEachOutputPixelMixesOnlyItsSourcePixelAndItsNeighbours) {
  const std::vector<uint8_t> picture = PictureOf(Sparse);
  const int sizes[][2] = {{1024, 768},  {960, 720},  {1440, 1080}, {933, 700}, {1066, 800}, {800, 600},
                          {1600, 1200}, {1264, 948}, {736, 552},   {638, 479}, {500, 375},  {320, 240}};
  for (const auto& size : sizes) {
    const int width = size[0], height = size[1];
    MemorySurface memory = Drawn(picture, width, height);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int sx = Covering(x, width, kScreenWidth), sy = Covering(y, height, kScreenHeight);
        // The colours of the source pixel under the output pixel's centre and its neighbours.
        std::array<uint32_t, 9> near{};
        size_t count = 0;
        for (int ny = std::max(sy - 1, 0); ny <= std::min(sy + 1, kScreenHeight - 1); ++ny)
          for (int nx = std::max(sx - 1, 0); nx <= std::min(sx + 1, kScreenWidth - 1); ++nx)
            near[count++] = kVgaPalette[Sparse(nx, ny)];
        const uint32_t value = memory.At(x, y);
        if (std::all_of(near.begin(), near.begin() + static_cast<ptrdiff_t>(count),
                        [&](uint32_t c) { return c == near[0]; })) {
          wrong += value != near[0];
          continue;
        }
        for (int shift : {16, 8, 0}) {
          uint32_t low = 255, high = 0;
          for (size_t i = 0; i < count; ++i) {
            low = std::min(low, ChannelOf(near[i], shift));
            high = std::max(high, ChannelOf(near[i], shift));
          }
          wrong += ChannelOf(value, shift) < low || ChannelOf(value, shift) > high;
        }
        wrong += (value >> 24) != 0;
      }
    }
    EXPECT_EQ(wrong, 0) << Size(width, height);
  }
}

// Source columns (or rows) in three colours by turns: each source pixel's run of output
// pixels of its own colour, and the mixed output pixels between runs.
struct Runs {
  int shortest = 1 << 30, longest = 0;
  int widestGap = 0;   // the most mixed output pixels side by side
  int strayMixes = 0;  // mixed output pixels that lie inside one source pixel
};

Runs RunsAlong(int size, int sourceSize, const std::function<uint32_t(int)>& valueAt) {
  auto colourOf = [](int source) { return kVgaPalette[static_cast<size_t>(kBlue + source % 3)]; };
  std::vector<int> widths(static_cast<size_t>(sourceSize), 0);
  Runs runs;
  int gap = 0;
  for (int x = 0; x < size; ++x) {
    const int source = Covering(x, size, sourceSize);
    const uint32_t value = valueAt(x);
    // The output pixel has the colour of the source pixel under it, or of one beside it.
    int pure = -1;
    for (int s = std::max(source - 1, 0); s <= std::min(source + 1, sourceSize - 1); ++s)
      if (value == colourOf(s)) pure = s;
    if (pure < 0) {
      runs.widestGap = std::max(runs.widestGap, ++gap);
      const int64_t left = int64_t{x} * sourceSize / size, right = (int64_t{x + 1} * sourceSize - 1) / size;
      runs.strayMixes += left == right;
      continue;
    }
    gap = 0;
    ++widths[static_cast<size_t>(pure)];
  }
  for (int width : widths) {
    runs.shortest = std::min(runs.shortest, width);
    runs.longest = std::max(runs.longest, width);
  }
  return runs;
}

TEST(PictureScaler, AtOtherSizesPixelsAreEquallyWideAndOneOutputPixelMixesTwo) {
  const std::vector<uint8_t> columns =
      PictureOf([](int x, int) { return static_cast<uint8_t>(kBlue + x % 3); });
  const std::vector<uint8_t> rows = PictureOf([](int, int y) { return static_cast<uint8_t>(kBlue + y % 3); });
  const int sizes[][2] = {{1024, 768}, {960, 720},  {1440, 1080}, {933, 700},   {1066, 800},
                          {800, 600},  {1264, 948}, {1920, 1440}, {2000, 1500}, {1281, 961}};
  for (const auto& size : sizes) {
    const int width = size[0], height = size[1];
    MemorySurface across = Drawn(columns, width, height), down = Drawn(rows, width, height);
    for (const auto& [runs, scale, name] :
         {std::tuple{RunsAlong(width, kScreenWidth, [&](int x) { return across.At(x, height / 2); }),
                     static_cast<double>(width) / kScreenWidth, "columns"},
          std::tuple{RunsAlong(height, kScreenHeight, [&](int y) { return down.At(width / 2, y); }),
                     static_cast<double>(height) / kScreenHeight, "rows"}}) {
      const int whole = static_cast<int>(scale);
      EXPECT_LE(runs.longest - runs.shortest, 1) << Size(width, height) << " " << name;
      EXPECT_LE(runs.longest, whole + 1) << Size(width, height) << " " << name;
      EXPECT_GE(runs.shortest, whole - 1) << Size(width, height) << " " << name;
      EXPECT_EQ(runs.strayMixes, 0) << Size(width, height) << " " << name;
      // From twice on, every source pixel has output pixels of its own between the mixed.
      if (scale >= 2) {
        EXPECT_LE(runs.widestGap, 1) << Size(width, height) << " " << name;
      }
    }
  }
}

TEST(PictureScaler, ASinglePixelLineStaysSharp) {
  struct Case {
    int width, height;
  } cases[] = {{1440, 1080}, {1600, 1200}, {1280, 960}, {2000, 1500}, {1264, 948},
               {1024, 768},  {960, 720},   {933, 700},  {1066, 800}};
  for (const Case& c : cases) {
    const double scale = static_cast<double>(c.width) / kScreenWidth;
    for (int line = 0; line < 24; ++line) {
      const int column = 100 + line;
      const std::vector<uint8_t> picture =
          PictureOf([&](int x, int) { return static_cast<uint8_t>(x == column ? kWhite : kBlack); });
      MemorySurface memory = Drawn(picture, c.width, c.height);
      int white = 0, lit = 0, brightest = 0;
      for (int x = 0; x < c.width; ++x) {
        const uint32_t value = memory.At(x, c.height / 2);
        white += value == kVgaPalette[kWhite];
        lit += value != kVgaPalette[kBlack];
        brightest = std::max(brightest, static_cast<int>(ChannelOf(value, 8)));
      }
      const std::string name = Size(c.width, c.height) + ", line at column " + std::to_string(column);
      // Never wider than its share of the output with one mixed pixel on each side.
      EXPECT_LE(lit, static_cast<int>(scale) + 2) << name;
      if (scale >= 2) {
        EXPECT_GE(white, static_cast<int>(scale) - 1) << name;  // its core keeps the exact colour
      } else {
        // Its brightest output pixel holds at least half of its width.
        EXPECT_GE(brightest, static_cast<int>(255 * scale / 2) - 1) << name;
      }
    }
  }
}

TEST(PictureScaler, MixedColoursInEveryPixelFormat) {
  // Black and white columns by turns at one and a half times: every third output column is
  // half of each.
  const std::vector<uint8_t> picture =
      PictureOf([](int x, int) { return static_cast<uint8_t>(x % 2 ? kWhite : kBlack); });
  struct Case {
    const char* name;
    int bytes;
    PixelChannels channels;
    std::array<uint32_t, 16> colours;
    uint32_t half;
  } cases[] = {
      {"32-bit with alpha", 4, {true, 16, 8, 0, 0, 0, 0, 0xff000000u}, {}, 0xff808080u},
      {"32-bit blue first", 4, {true, 0, 8, 16, 0, 0, 0, 0}, {}, 0x808080u},
      {"24-bit", 3, {true, 16, 8, 0, 0, 0, 0, 0}, {}, 0x808080u},
      {"16-bit 565", 2, {true, 11, 5, 0, 3, 2, 3, 0}, {}, (16u << 11) | (32u << 5) | 16u},
      {"8-bit palette: the nearer colour", 1, {false, 16, 8, 0, 0, 0, 0, 0}, {}, kWhite},
  };
  for (Case& c : cases) {
    for (size_t i = 0; i < 16; ++i) c.colours[i] = static_cast<uint32_t>(c.bytes == 1 ? i : 0xabcdu + i);
    MemorySurface memory(960, 720, c.bytes);
    memory.surface.channels = c.channels;
    PictureScaler scaler;
    scaler.Place(PictureRect{0, 0, 960, 720});
    scaler.Draw(picture.data(), kWholeScreen, c.colours, memory.surface);
    EXPECT_EQ(memory.At(0, 5), c.colours[kBlack]) << c.name;
    EXPECT_EQ(memory.At(1, 5), c.half) << c.name;
    EXPECT_EQ(memory.At(2, 5), c.colours[kWhite]) << c.name;
    EXPECT_EQ(memory.At(4, 5), c.half) << c.name;
    EXPECT_EQ(memory.OverwrittenOutside(), 0) << c.name;
  }
}

TEST(PictureScaler, AChangedBoxDrawnAloneGivesTheWholePictureDrawnAgain) {
  const std::vector<uint8_t> before = SourcePicture();
  const PictureRect pictures[] = {FullScreenWindow({1366, 768, 1366, 768}).picture,
                                  FullScreenWindow({1920, 1080, 1920, 1080}).picture,
                                  ResizedWindow(1000, 700).picture,
                                  ResizedWindow(1280, 960).picture,
                                  ResizedWindow(500, 375).picture,
                                  ResizedWindow(320, 240).picture};
  const ScreenBox boxes[] = {{0, 0, 0, 0},       {639, 479, 639, 479}, {100, 200, 100, 200},
                             {85, 40, 140, 199}, {300, 0, 300, 479},   {0, 250, 639, 250},
                             kWholeScreen};
  for (const PictureRect& rect : pictures) {
    const int width = rect.left * 2 + rect.width, height = rect.top * 2 + rect.height;
    PictureScaler scaler;
    scaler.Place(rect);
    for (const ScreenBox& box : boxes) {
      std::vector<uint8_t> after = before;
      for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x) {
          uint8_t& pixel = after[static_cast<size_t>(y * kScreenWidth + x)];
          pixel = static_cast<uint8_t>((pixel + 5) & 15);
        }
      MemorySurface updated(width, height, 4, 0), redrawn(width, height, 4, 0);
      scaler.Draw(before.data(), kWholeScreen, Palette(), updated.surface);
      scaler.Draw(after.data(), box, Palette(), updated.surface);
      scaler.Draw(after.data(), kWholeScreen, Palette(), redrawn.surface);
      EXPECT_EQ(updated.memory, redrawn.memory)
          << Size(width, height) << ", box " << box.x1 << "," << box.y1 << "-" << box.x2 << "," << box.y2;
    }
  }
}

}  // namespace
