#pragma once
// A pixel surface in plain memory for the picture's scaler, with padding at each row's end
// and guard bytes behind the last row, all filled with one byte so that a test can tell
// which pixels were written; and a source picture of many colours to draw on it.

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/picture/picture_scaler.h"

struct MemorySurface {
  MemorySurface(int width, int height, int bytesPerPixel, uint8_t fillByte = 0xee)
      : bytes(bytesPerPixel),
        pitch(width * bytesPerPixel + 8),
        fill(fillByte),
        memory(static_cast<size_t>(pitch * height + 64), fillByte) {
    surface = PixelSurface{memory.data(), width, height, pitch, bytesPerPixel, PixelChannels{}};
  }
  uint32_t At(int x, int y) const {
    uint32_t value = 0;
    std::memcpy(&value, &memory[static_cast<size_t>(y * pitch + x * bytes)], static_cast<size_t>(bytes));
    return value;
  }
  // The value of a pixel nothing wrote.
  uint32_t Untouched() const {
    uint32_t value = 0;
    std::memset(&value, fill, static_cast<size_t>(bytes));
    return value;
  }
  // The bytes of the row ends' padding and of the guard that are not the fill any more.
  int OverwrittenOutside() const {
    int overwritten = 0;
    for (int y = 0; y < surface.height; ++y)
      for (int pad = surface.width * bytes; pad < pitch; ++pad)
        overwritten += memory[static_cast<size_t>(y * pitch + pad)] != fill;
    for (size_t guard = static_cast<size_t>(pitch * surface.height); guard < memory.size(); ++guard)
      overwritten += memory[guard] != fill;
    return overwritten;
  }
  int bytes, pitch;
  uint8_t fill;
  std::vector<uint8_t> memory;
  PixelSurface surface;
};

// A colour for every source pixel, neighbours mostly different.
inline uint8_t SourceColour(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3 + x / 5) & 15); }

inline std::vector<uint8_t> SourcePicture() {
  std::vector<uint8_t> picture(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      picture[static_cast<size_t>(y * kScreenWidth + x)] = SourceColour(x, y);
  return picture;
}
