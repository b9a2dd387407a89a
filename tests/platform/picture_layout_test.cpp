// Where the picture lies on a surface of any size, and the scaled copy that writes only
// the surface's own pixels: windows smaller than the picture, empty ones, wide and flat
// ones, full screens of many sizes.

#include "platform/picture_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/graphics.h"

namespace {

constexpr uint8_t kUntouched = 0xee;

uint8_t SourceColour(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3 + x / 5) & 15); }

std::vector<uint8_t> SourcePicture() {
  std::vector<uint8_t> picture(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      picture[static_cast<size_t>(y * kScreenWidth + x)] = SourceColour(x, y);
  return picture;
}

// A surface pixel value that tells the colours apart in every byte width.
std::array<uint32_t, 16> Colours() {
  std::array<uint32_t, 16> colours;
  for (uint32_t i = 0; i < 16; ++i) colours[i] = 0x40302010u + i * 0x01010101u;
  return colours;
}

// A surface in plain memory, with padding at each row's end and guard bytes behind it.
struct MemorySurface {
  MemorySurface(int width, int height, int bytesPerPixel)
      : bytes(bytesPerPixel),
        pitch(width * bytesPerPixel + 8),
        memory(static_cast<size_t>(pitch * height + 64), kUntouched) {
    surface = PixelSurface{memory.data(), width, height, pitch, bytesPerPixel};
  }
  uint32_t At(int x, int y) const {
    uint32_t value = 0;
    std::memcpy(&value, &memory[static_cast<size_t>(y * pitch + x * bytes)], static_cast<size_t>(bytes));
    return value;
  }
  int bytes, pitch;
  std::vector<uint8_t> memory;
  PixelSurface surface;
};

uint32_t Untouched(int bytes) {
  uint32_t value = 0;
  std::memset(&value, kUntouched, static_cast<size_t>(bytes));
  return value;
}

TEST(PictureLayout, TheLargestWholeScaleCentredAndCutWhereTheSurfaceIsSmaller) {
  struct Case {
    int width, height;
    PictureLayout layout;
    ScreenBox area;  // the whole picture's area on the surface
    bool visible;
  } cases[] = {
      {640, 480, {1, 0, 0}, {0, 0, 639, 479}, true},
      {639, 479, {1, 0, 0}, {0, 0, 638, 478}, true},
      {320, 240, {1, -160, -120}, {0, 0, 319, 239}, true},
      {640, 100, {1, 0, -190}, {0, 0, 639, 99}, true},
      {1, 1, {1, -319, -239}, {0, 0, 0, 0}, true},
      {2000, 200, {1, 680, -140}, {680, 0, 1319, 199}, true},
      {800, 450, {1, 80, -15}, {80, 0, 719, 449}, true},
      {1280, 960, {2, 0, 0}, {0, 0, 1279, 959}, true},
      {1280, 1024, {2, 0, 32}, {0, 32, 1279, 991}, true},
      {1600, 1200, {2, 160, 120}, {160, 120, 1439, 1079}, true},
      {1920, 1440, {3, 0, 0}, {0, 0, 1919, 1439}, true},
      {800, 0, {1, 80, -240}, {}, false},
      {0, 0, {1, -320, -240}, {}, false},
  };
  for (const Case& c : cases) {
    PictureLayout layout = LayoutPicture(c.width, c.height);
    EXPECT_EQ(layout, c.layout) << c.width << "x" << c.height;
    ScreenBox area;
    ASSERT_EQ(SurfaceArea(layout, {0, 0, kScreenWidth - 1, kScreenHeight - 1}, c.width, c.height, area),
              c.visible)
        << c.width << "x" << c.height;
    if (c.visible) {
      EXPECT_EQ(area, c.area) << c.width << "x" << c.height;
    }
  }
}

TEST(PictureLayout, TheCopyWritesEveryPixelOfThePictureOnTheSurfaceAndNoOther) {
  struct Case {
    int width, height, bytes;
    ScreenBox box;
  } cases[] = {
      {640, 480, 4, {0, 0, 639, 479}},       {639, 479, 4, {0, 0, 639, 479}},
      {320, 240, 4, {0, 0, 639, 479}},       {640, 100, 4, {0, 0, 639, 479}},
      {1, 1, 4, {0, 0, 639, 479}},           {2000, 200, 4, {0, 0, 639, 479}},
      {800, 0, 4, {0, 0, 639, 479}},         {0, 0, 4, {0, 0, 639, 479}},
      {1280, 1024, 4, {0, 0, 639, 479}},     {1600, 1200, 4, {0, 0, 639, 479}},
      {1281, 961, 3, {0, 0, 639, 479}},      {639, 479, 2, {0, 0, 639, 479}},
      {321, 241, 1, {0, 0, 639, 479}},       {1280, 1024, 4, {10, 20, 30, 25}},
      {320, 240, 4, {100, 100, 639, 479}},   {320, 240, 3, {0, 0, 100, 100}},
      {1920, 1440, 4, {630, 470, 639, 479}},
  };
  const std::vector<uint8_t> picture = SourcePicture();
  const std::array<uint32_t, 16> colours = Colours();
  for (const Case& c : cases) {
    MemorySurface memory(c.width, c.height, c.bytes);
    PictureLayout layout = LayoutPicture(c.width, c.height);
    CopyScaled(picture.data(), c.box, layout, colours, memory.surface);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        int px = x - layout.left, py = y - layout.top;
        bool inBox = px >= c.box.x1 * layout.scale && px < (c.box.x2 + 1) * layout.scale &&
                     py >= c.box.y1 * layout.scale && py < (c.box.y2 + 1) * layout.scale;
        uint32_t expected =
            inBox ? colours[SourceColour(px / layout.scale, py / layout.scale)] : Untouched(c.bytes);
        if (c.bytes < 4) expected &= (1u << (8 * c.bytes)) - 1;
        wrong += memory.At(x, y) != expected;
      }
      for (int pad = c.width * c.bytes; pad < memory.pitch; ++pad)
        wrong += memory.memory[static_cast<size_t>(y * memory.pitch + pad)] != kUntouched;
    }
    for (size_t guard = static_cast<size_t>(memory.pitch * c.height); guard < memory.memory.size(); ++guard)
      wrong += memory.memory[guard] != kUntouched;
    EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << " at " << c.bytes << " bytes, box " << c.box.x1
                        << "," << c.box.y1 << "-" << c.box.x2 << "," << c.box.y2;
  }
}

TEST(PictureLayout, ABoxReachingBeyondTheScreenIsCutToIt) {
  const std::vector<uint8_t> picture = SourcePicture();
  MemorySurface memory(640, 480, 4);
  CopyScaled(picture.data(), {-50, -50, 700, 2}, LayoutPicture(640, 480), Colours(), memory.surface);
  EXPECT_EQ(memory.At(0, 0), Colours()[SourceColour(0, 0)]);
  EXPECT_EQ(memory.At(639, 2), Colours()[SourceColour(639, 2)]);
  EXPECT_EQ(memory.At(0, 3), Untouched(4));
}

}  // namespace
