#include "platform/picture/picture_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/picture/framebuffer.h"

PictureRect FitPicture(int surfaceWidth, int surfaceHeight) {
  PictureRect picture;
  if (surfaceWidth <= 0 || surfaceHeight <= 0) return picture;
  // Widths and heights in whole pixels: of a surface wider than 4:3 the picture takes the
  // height, of a narrower one the width, and the other side is cut down to a whole pixel.
  if (int64_t{surfaceWidth} * kScreenHeight >= int64_t{surfaceHeight} * kScreenWidth) {
    picture.height = surfaceHeight;
    picture.width = static_cast<int>(int64_t{surfaceHeight} * kScreenWidth / kScreenHeight);
  } else {
    picture.width = surfaceWidth;
    picture.height = static_cast<int>(int64_t{surfaceWidth} * kScreenHeight / kScreenWidth);
  }
  if (picture.width == 0 || picture.height == 0) return PictureRect{};
  picture.left = (surfaceWidth - picture.width) / 2;
  picture.top = (surfaceHeight - picture.height) / 2;
  return picture;
}

WindowPlan OpenedWindow(const DisplayArea& display) {
  const int roomWidth = display.usableWidth - kWindowFrameWidth;
  const int roomHeight = display.usableHeight - kWindowFrameHeight;
  int width, height;
  if (int whole = std::min(roomWidth / kScreenWidth, roomHeight / kScreenHeight); whole >= 2) {
    width = kScreenWidth * whole;
    height = kScreenHeight * whole;
  } else {
    // 4:3 in steps of 4 by 3 pixels, so that the picture fills the window exactly.
    const int step = std::max(0, std::min(roomWidth / 4, roomHeight / 3));
    width = 4 * step;
    height = 3 * step;
    // A display just large enough for the picture (640 by 480 itself) still gets it at its own
    // size, rather than a smaller one, with the window's frame partly off the display.
    if (width < kScreenWidth && display.usableWidth >= kScreenWidth &&
        display.usableHeight >= kScreenHeight) {
      width = kScreenWidth;
      height = kScreenHeight;
    }
    width = std::max(width, kMinimumWindowWidth);
    height = std::max(height, kMinimumWindowHeight);
  }
  return ResizedWindow(width, height);
}

WindowPlan FullScreenWindow(const DisplayArea& display) {
  return ResizedWindow(display.width, display.height);
}

WindowPlan ResizedWindow(int width, int height) {
  return WindowPlan{width, height, FitPicture(width, height)};
}

WindowPlan ShownPart(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return ResizedWindow(surfaceWidth, surfaceHeight);
  return ResizedWindow(std::min(surfaceWidth, windowWidth), std::min(surfaceHeight, windowHeight));
}
