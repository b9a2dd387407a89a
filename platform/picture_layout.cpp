/*
 * Places the picture at a whole scale and copies a box of palette indices onto the surface as
 * square blocks. CopyScaled takes a layout such as LayoutPicture gives, clips the box to the
 * framebuffer, has SurfaceArea turn it into surface coordinates, and picks the CopyCells for the
 * pixel size. No state is kept between calls, so a surface of a new size needs a new layout.
 */
#include "platform/picture_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics.h"

namespace {

// The floor of a / b for b > 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Writes the scaled cells of the framebuffer pixels that fall in `area`, which the caller
// has clipped to the surface; each pixel value is the low `Bytes` bytes of its colour.
template <size_t Bytes>
void CopyCells(const uint8_t* framebuffer, const PictureLayout& layout, const ScreenBox& area,
               const std::array<uint32_t, 16>& colours, const PixelSurface& surface) {
  const int s = layout.scale;
  // Works back from surface pixels to the source cells that hold them, both ends included. With
  // left at -20 and scale 1, surface column 0 shows source column 20.
  const int fromX = FloorDiv(area.x1 - layout.left, s), toX = FloorDiv(area.x2 - layout.left, s);
  const int fromY = FloorDiv(area.y1 - layout.top, s), toY = FloorDiv(area.y2 - layout.top, s);
  for (int y = fromY; y <= toY; ++y) {
    const uint8_t* sourceRow = framebuffer + static_cast<size_t>(y) * kScreenWidth;
    // A block cut by the area's edge keeps only its rows inside, so no write leaves the surface.
    const int rowFrom = std::max(layout.top + y * s, area.y1);
    const int rowTo = std::min(layout.top + (y + 1) * s - 1, area.y2);
    for (int row = rowFrom; row <= rowTo; ++row) {
      uint8_t* line = surface.pixels + static_cast<size_t>(row) * static_cast<size_t>(surface.pitch);
      for (int x = fromX; x <= toX; ++x) {
        const uint32_t c = colours[sourceRow[x] & 15];
        const int colFrom = std::max(layout.left + x * s, area.x1);
        const int colTo = std::min(layout.left + (x + 1) * s - 1, area.x2);
        for (int col = colFrom; col <= colTo; ++col)
          std::memcpy(line + static_cast<size_t>(col) * Bytes, &c, Bytes);  // little-endian: the low bytes
      }
    }
  }
}

}  // namespace

PictureLayout LayoutPicture(int surfaceWidth, int surfaceHeight) {
  PictureLayout layout;
  // The smaller quotient decides: 1366 by 768 gives min(2, 1) = 1, with left 363 and top 144. A
  // width of 600 gives 0, raised to 1, and left becomes -20.
  layout.scale = std::max(1, std::min(surfaceWidth / kScreenWidth, surfaceHeight / kScreenHeight));
  layout.left = (surfaceWidth - kScreenWidth * layout.scale) / 2;
  layout.top = (surfaceHeight - kScreenHeight * layout.scale) / 2;
  return layout;
}

bool SurfaceArea(const PictureLayout& layout, const ScreenBox& box, int surfaceWidth, int surfaceHeight,
                 ScreenBox& area) {
  int s = layout.scale;
  area.x1 = std::max(0, layout.left + box.x1 * s);
  area.y1 = std::max(0, layout.top + box.y1 * s);
  // Box corners are inclusive, so the far edge lies one pixel before the next cell: x2 = 9 at
  // scale 2 and left 10 ends at 29.
  area.x2 = std::min(surfaceWidth - 1, layout.left + (box.x2 + 1) * s - 1);
  area.y2 = std::min(surfaceHeight - 1, layout.top + (box.y2 + 1) * s - 1);
  return area.x1 <= area.x2 && area.y1 <= area.y2;
}

void CopyScaled(const uint8_t* framebuffer, const ScreenBox& box, const PictureLayout& layout,
                const std::array<uint32_t, 16>& colours, const PixelSurface& surface) {
  // This clip must come first, because CopyCells reads the framebuffer at indices derived from the
  // area without checking them.
  ScreenBox source{std::max(box.x1, 0), std::max(box.y1, 0), std::min(box.x2, kScreenWidth - 1),
                   std::min(box.y2, kScreenHeight - 1)};
  ScreenBox area;
  if (!surface.pixels || source.x1 > source.x2 || source.y1 > source.y2 ||
      !SurfaceArea(layout, source, surface.width, surface.height, area))
    return;
  switch (surface.bytesPerPixel) {
    case 1: CopyCells<1>(framebuffer, layout, area, colours, surface); break;
    case 2: CopyCells<2>(framebuffer, layout, area, colours, surface); break;
    case 3: CopyCells<3>(framebuffer, layout, area, colours, surface); break;
    case 4: CopyCells<4>(framebuffer, layout, area, colours, surface); break;
    default: break;
  }
}
