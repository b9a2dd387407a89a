// The window's size on the usual displays and projectors, and where the picture lies in a
// window, a full screen or a surface of any size; the scaled copy that writes only the
// surface's own pixels: windows smaller than the picture, empty ones, wide and flat ones,
// full screens of many sizes.

#include "platform/picture/picture_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/picture/picture_scaler.h"
#include "tests/harness/memory_surface.h"

namespace {

// A surface pixel value that tells the colours apart in every byte width.
std::array<uint32_t, 16> Colours() {
  std::array<uint32_t, 16> colours;
  for (uint32_t i = 0; i < 16; ++i) colours[i] = 0x40302010u + i * 0x01010101u;
  return colours;
}

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

TEST(PictureLayout, TheWindowAndThePictureOnEveryDisplay) {
  enum Mode { kOpened, kFullScreen, kResized };
  struct Case {
    DisplayArea display;
    Mode mode;
    int width = 0, height = 0;  // of a resized window
    WindowPlan plan;
  } cases[] = {
      // clang-format off
      // Twice the picture where it fits with the window's frame, three and four times on larger displays.
      {{1920, 1080, 1920, 1080}, kOpened, 0, 0, {1280, 960, {0, 0, 1280, 960}}},
      {{1920, 1080, 1920, 1040}, kOpened, 0, 0, {1280, 960, {0, 0, 1280, 960}}},  // a panel below
      {{1920, 1200, 1920, 1200}, kOpened, 0, 0, {1280, 960, {0, 0, 1280, 960}}},
      {{1600, 1200, 1600, 1200}, kOpened, 0, 0, {1280, 960, {0, 0, 1280, 960}}},
      {{2560, 1600, 2560, 1600}, kOpened, 0, 0, {1920, 1440, {0, 0, 1920, 1440}}},
      {{3840, 2160, 3840, 2160}, kOpened, 0, 0, {2560, 1920, {0, 0, 2560, 1920}}},
      // Where twice does not fit, the largest 4:3 window.
      {{1366, 768, 1366, 768}, kOpened, 0, 0, {960, 720, {0, 0, 960, 720}}},
      {{1366, 768, 1366, 736}, kOpened, 0, 0, {916, 687, {0, 0, 916, 687}}},    // a panel
      {{1280, 800, 1280, 800}, kOpened, 0, 0, {1000, 750, {0, 0, 1000, 750}}},
      {{1280, 1024, 1280, 1024}, kOpened, 0, 0, {1264, 948, {0, 0, 1264, 948}}},  // too narrow for the frame
      {{1024, 768, 1024, 768}, kOpened, 0, 0, {960, 720, {0, 0, 960, 720}}},
      {{800, 600, 800, 600}, kOpened, 0, 0, {736, 552, {0, 0, 736, 552}}},
      // The picture's own size where it fits the display but not with a frame; smaller
      // displays a shrunk picture, never below the smallest window.
      {{640, 480, 640, 480}, kOpened, 0, 0, {640, 480, {0, 0, 640, 480}}},
      {{800, 450, 800, 450}, kOpened, 0, 0, {536, 402, {0, 0, 536, 402}}},
      {{320, 240, 320, 240}, kOpened, 0, 0, {320, 240, {0, 0, 320, 240}}},
      {{0, 0, 0, 0}, kOpened, 0, 0, {320, 240, {0, 0, 320, 240}}},
      // Full screen: the whole display, the picture as large as fits, centred on black.
      {{1920, 1080, 1920, 1040}, kFullScreen, 0, 0, {1920, 1080, {240, 0, 1440, 1080}}},
      {{1920, 1200, 1920, 1200}, kFullScreen, 0, 0, {1920, 1200, {160, 0, 1600, 1200}}},
      {{1366, 768, 1366, 736}, kFullScreen, 0, 0, {1366, 768, {171, 0, 1024, 768}}},
      {{1280, 800, 1280, 800}, kFullScreen, 0, 0, {1280, 800, {107, 0, 1066, 800}}},
      {{1280, 1024, 1280, 1024}, kFullScreen, 0, 0, {1280, 1024, {0, 32, 1280, 960}}},
      {{1024, 768, 1024, 768}, kFullScreen, 0, 0, {1024, 768, {0, 0, 1024, 768}}},
      {{800, 600, 800, 600}, kFullScreen, 0, 0, {800, 600, {0, 0, 800, 600}}},
      {{800, 450, 800, 450}, kFullScreen, 0, 0, {800, 450, {100, 0, 600, 450}}},
      {{320, 240, 320, 240}, kFullScreen, 0, 0, {320, 240, {0, 0, 320, 240}}},
      // A window resized to any size; the display does not matter.
      {{1366, 768, 1366, 768}, kResized, 1000, 700, {1000, 700, {33, 0, 933, 700}}},
      {{1920, 1080, 1920, 1080}, kResized, 1000, 700, {1000, 700, {33, 0, 933, 700}}},
      {{1920, 1080, 1920, 1080}, kResized, 1280, 960, {1280, 960, {0, 0, 1280, 960}}},
      {{1920, 1080, 1920, 1080}, kResized, 700, 1000, {700, 1000, {0, 237, 700, 525}}},
      {{1920, 1080, 1920, 1080}, kResized, 640, 480, {640, 480, {0, 0, 640, 480}}},
      {{1920, 1080, 1920, 1080}, kResized, 639, 479, {639, 479, {0, 0, 638, 479}}},
      {{1920, 1080, 1920, 1080}, kResized, 320, 240, {320, 240, {0, 0, 320, 240}}},
      {{1920, 1080, 1920, 1080}, kResized, 640, 100, {640, 100, {253, 0, 133, 100}}},
      {{1920, 1080, 1920, 1080}, kResized, 2000, 200, {2000, 200, {867, 0, 266, 200}}},
      {{1920, 1080, 1920, 1080}, kResized, 2, 2, {2, 2, {0, 0, 2, 1}}},
      {{1920, 1080, 1920, 1080}, kResized, 1, 1, {1, 1, {}}},
      {{1920, 1080, 1920, 1080}, kResized, 800, 0, {800, 0, {}}},
      {{1920, 1080, 1920, 1080}, kResized, 0, 0, {0, 0, {}}},
      // clang-format on
  };
  for (const Case& c : cases) {
    const char* modes[] = {"opened", "full screen", "resized"};
    std::string name = Size(c.display.width, c.display.height) + " usable " +
                       Size(c.display.usableWidth, c.display.usableHeight) + ", " + modes[c.mode];
    if (c.mode == kResized) name += " to " + Size(c.width, c.height);
    WindowPlan plan = c.mode == kOpened       ? OpenedWindow(c.display)
                      : c.mode == kFullScreen ? FullScreenWindow(c.display)
                                              : ResizedWindow(c.width, c.height);
    EXPECT_EQ(plan, c.plan) << name << ": " << Size(plan.width, plan.height) << ", picture at "
                            << plan.picture.left << "," << plan.picture.top << " "
                            << Size(plan.picture.width, plan.picture.height);
    // The picture lies on the window and keeps 4:3 to the pixel.
    const PictureRect& p = plan.picture;
    EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.left + p.width <= plan.width &&
                p.top + p.height <= plan.height)
        << name;
    EXPECT_LE(std::abs(p.width * 3 - p.height * 4), 4) << name;
  }
}

// A surface larger than the window shows, as SDL gives at full screen with no window
// manager to make the window so: the picture is laid out for the part that shows.
TEST(PictureLayout, OnASurfaceTheWindowShowsOnlyInPartThePictureFitsThatPart) {
  struct Case {
    const char* name;
    int surfaceWidth, surfaceHeight, windowWidth, windowHeight;
    WindowPlan plan;
  } cases[] = {
      {"full screen refused on a projector", 1366, 768, 960, 720, {960, 720, {0, 0, 960, 720}}},
      {"full screen refused on a large screen", 1920, 1080, 1280, 960, {1280, 960, {0, 0, 1280, 960}}},
      {"full screen granted", 1366, 768, 1366, 768, {1366, 768, {171, 0, 1024, 768}}},
      {"a window larger than its surface, for a moment", 960, 720, 1366, 768, {960, 720, {0, 0, 960, 720}}},
      {"a window of unknown size", 1366, 768, 0, 0, {1366, 768, {171, 0, 1024, 768}}},
      {"a window wider, the surface taller", 1000, 900, 1200, 700, {1000, 700, {33, 0, 933, 700}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownPart(c.surfaceWidth, c.surfaceHeight, c.windowWidth, c.windowHeight), c.plan) << c.name;
}

// Each surface size drawn whole, and boxes of the screen drawn alone: the pixels of the
// picture inside the box's area are written, with the colour a whole drawing gives them,
// and no other pixel, no row padding, no byte behind the surface. At whole scales every
// source pixel is an exact block.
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
      {1920, 1440, 4, {630, 470, 639, 479}}, {1366, 768, 4, {0, 0, 639, 479}},
      {1366, 768, 4, {37, 91, 38, 300}},     {1920, 1080, 4, {0, 0, 639, 479}},
      {1920, 1080, 3, {639, 0, 639, 479}},   {1000, 700, 2, {0, 0, 639, 479}},
      {1000, 700, 4, {5, 5, 5, 5}},          {400, 300, 1, {200, 150, 201, 151}},
      {2, 2, 4, {0, 0, 639, 479}},
  };
  const std::vector<uint8_t> picture = SourcePicture();
  const std::array<uint32_t, 16> colours = Colours();
  for (const Case& c : cases) {
    const std::string name = Size(c.width, c.height) + " at " + std::to_string(c.bytes) + " bytes, box " +
                             std::to_string(c.box.x1) + "," + std::to_string(c.box.y1) + "-" +
                             std::to_string(c.box.x2) + "," + std::to_string(c.box.y2);
    const PictureRect rect = ResizedWindow(c.width, c.height).picture;
    PictureScaler scaler;
    scaler.Place(rect);
    // Two fills tell a written pixel from one that only has the fill's value.
    MemorySurface first(c.width, c.height, c.bytes, 0xee), second(c.width, c.height, c.bytes, 0x11),
        whole(c.width, c.height, c.bytes);
    scaler.Draw(picture.data(), c.box, colours, first.surface);
    scaler.Draw(picture.data(), c.box, colours, second.surface);
    scaler.Draw(picture.data(), {0, 0, kScreenWidth - 1, kScreenHeight - 1}, colours, whole.surface);
    ScreenBox area{0, 0, -1, -1};
    scaler.SurfaceArea(c.box, c.width, c.height, area);
    const bool wholeScale =
        rect.width % kScreenWidth == 0 && rect.width / kScreenWidth == rect.height / kScreenHeight;
    const int scale = rect.width / kScreenWidth;
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inArea = x >= area.x1 && x <= area.x2 && y >= area.y1 && y <= area.y2;
        const bool inPicture =
            x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height;
        if (!inArea || !inPicture) {
          wrong += first.At(x, y) != first.Untouched() || second.At(x, y) != second.Untouched();
          if (!inPicture) wrong += whole.At(x, y) != whole.Untouched();
          continue;
        }
        wrong += first.At(x, y) != second.At(x, y) || first.At(x, y) != whole.At(x, y);
        if (wholeScale) {
          uint32_t expected = colours[SourceColour((x - rect.left) / scale, (y - rect.top) / scale)];
          if (c.bytes < 4) expected &= (1u << (8 * c.bytes)) - 1;
          wrong += first.At(x, y) != expected;
        }
      }
    }
    wrong += first.OverwrittenOutside() + second.OverwrittenOutside() + whole.OverwrittenOutside();
    EXPECT_EQ(wrong, 0) << name;
    // The box's own pixels are in its area: a box inside the screen always shows somewhere
    // on a picture of at least one pixel.
    if (rect.width > 0 && rect.height > 0) {
      EXPECT_TRUE(area.x1 <= area.x2 && area.y1 <= area.y2) << name;
    }
  }
}

TEST(PictureLayout, ABoxReachingBeyondTheScreenIsCutToIt) {
  const std::vector<uint8_t> picture = SourcePicture();
  MemorySurface memory(640, 480, 4);
  PictureScaler scaler;
  scaler.Place(ResizedWindow(640, 480).picture);
  scaler.Draw(picture.data(), {-50, -50, 700, 2}, Colours(), memory.surface);
  EXPECT_EQ(memory.At(0, 0), Colours()[SourceColour(0, 0)]);
  EXPECT_EQ(memory.At(639, 2), Colours()[SourceColour(639, 2)]);
  EXPECT_EQ(memory.At(0, 3), memory.Untouched());
  EXPECT_EQ(memory.OverwrittenOutside(), 0);
}

}  // namespace
