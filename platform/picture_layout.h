#pragma once
// Where the 640 by 480 picture lies on a backend's pixel surface, and the copy of a box of
// the framebuffer onto it. The picture takes the largest whole scale that fits, at least 1,
// centred; on a surface smaller than the picture (a window manager that ignores the minimum
// size, full screen on a small display) the picture keeps its centre and what falls
// outside the surface is cut, never written.

#include <array>
#include <cstdint>

#include "platform/console_backend.h"

struct PictureLayout {
  int scale = 1;
  int left = 0, top = 0;  // the picture's top left corner on the surface; negative when cut
  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

PictureLayout LayoutPicture(int surfaceWidth, int surfaceHeight);

// A surface of 8, 16, 24 or 32-bit pixels, rows `pitch` bytes apart.
struct PixelSurface {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;
  int bytesPerPixel = 4;
};

// The rectangle of the surface that `box` covers, clipped to the surface; false when
// nothing of it is on the surface.
bool SurfaceArea(const PictureLayout& layout, const ScreenBox& box, int surfaceWidth, int surfaceHeight,
                 ScreenBox& area);

// Writes the framebuffer's pixels inside `box`, scaled, in the surface's pixel values for
// the 16 palette colours; only pixels that lie on the surface are written.
void CopyScaled(const uint8_t* framebuffer, const ScreenBox& box, const PictureLayout& layout,
                const std::array<uint32_t, 16>& colours, const PixelSurface& surface);
