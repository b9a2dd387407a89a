#pragma once
// Draws the 640 by 480 framebuffer onto a backend's pixel surface at the size of its
// picture rectangle. Each source pixel takes as many whole output pixels as the scale
// allows, nearest neighbour, so all are equally wide; only the one output column (and row)
// in which the border of two source pixels falls mixes their colours, linearly by how much
// of each it covers. Whole scales are exact blocks, other scales keep lines one pixel
// sharp and never blur them. A picture smaller than the framebuffer (a window shrunk below
// 640 by 480) mixes the two source pixels nearest each output pixel's centre.
// Only the box that changed is drawn: a few lines of a step of an animation, not a frame.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/picture/framebuffer.h"
#include "platform/picture/picture_layout.h"

// How a pixel value holds red, green and blue: each channel's 8 bits shifted right by its
// loss and left by its shift, with `opaque` added (an alpha channel's bits). A surface of
// palette indices cannot mix colours and shows the nearer of the two instead.
struct PixelChannels {
  bool mixable = true;
  int redShift = 16, greenShift = 8, blueShift = 0;
  int redLoss = 0, greenLoss = 0, blueLoss = 0;
  uint32_t opaque = 0;
};

// A surface of 8, 16, 24 or 32-bit pixels, rows `pitch` bytes apart.
struct PixelSurface {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;
  int bytesPerPixel = 4;
  PixelChannels channels;
};

// What one output column (or row) shows: source pixel `first`, mixed with the next one,
// which it covers `weight` 256ths of (0: none, the source pixel alone).
struct ScaleTap {
  int first = 0;
  int weight = 0;
  friend bool operator==(const ScaleTap&, const ScaleTap&) = default;
};

// The taps of the `outputSize` output pixels of a line of `sourceSize` source pixels.
std::vector<ScaleTap> ScaleTaps(int outputSize, int sourceSize);

class PictureScaler {
 public:
  // Where the picture lies on the surface; the taps are worked out again only for a new size.
  void Place(const PictureRect& picture);
  const PictureRect& Picture() const { return picture_; }

  // The rectangle of the surface that a change of the framebuffer inside `box` repaints:
  // the box's own pixels and the mixed ones at its edges, clipped to the picture and the
  // surface. False when none of it is on the surface.
  bool SurfaceArea(const ScreenBox& box, int surfaceWidth, int surfaceHeight, ScreenBox& area) const;

  // Draws the surface's pixels of SurfaceArea(box), `colours` being the surface's pixel
  // values of the 16 palette colours.
  void Draw(const uint8_t* framebuffer, const ScreenBox& box, const std::array<uint32_t, 16>& colours,
            const PixelSurface& surface) const;

 private:
  PictureRect picture_;
  std::vector<ScaleTap> columns_, rows_;
};
