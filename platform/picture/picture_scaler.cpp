#include "platform/picture/picture_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/picture/framebuffer.h"

namespace {

// Mixes up to four palette colours into a pixel value of the surface, in whole numbers.
class ColourMixer {
 public:
  ColourMixer(const std::array<uint32_t, 16>& colours, const PixelChannels& channels)
      : colours_(colours), channels_(channels) {}

  // `a` and `b` side by side, `c` and `d` below them; `across` and `down` are the 256ths of
  // the right and the lower ones.
  uint32_t Mix(uint8_t a, uint8_t b, uint8_t c, uint8_t d, int across, int down) const {
    if (!channels_.mixable) {
      uint8_t upper = across >= 128 ? b : a, lower = across >= 128 ? d : c;
      return colours_[down >= 128 ? lower : upper];
    }
    const uint32_t red = Channel(a, b, c, d, across, down, 16);
    const uint32_t green = Channel(a, b, c, d, across, down, 8);
    const uint32_t blue = Channel(a, b, c, d, across, down, 0);
    return ((red >> channels_.redLoss) << channels_.redShift) |
           ((green >> channels_.greenLoss) << channels_.greenShift) |
           ((blue >> channels_.blueLoss) << channels_.blueShift) | channels_.opaque;
  }

 private:
  static uint32_t Channel(uint8_t a, uint8_t b, uint8_t c, uint8_t d, int across, int down, int shift) {
    auto value = [shift](uint8_t colour) { return (kVgaPalette[colour] >> shift) & 0xff; };
    const uint32_t right = static_cast<uint32_t>(across), left = 256 - right;
    const uint32_t lower = static_cast<uint32_t>(down), upper = 256 - lower;
    const uint32_t top = value(a) * left + value(b) * right;
    const uint32_t bottom = value(c) * left + value(d) * right;
    return (top * upper + bottom * lower + 32768) >> 16;
  }

  const std::array<uint32_t, 16>& colours_;
  const PixelChannels& channels_;
};

// Draws `area`, which lies inside both the picture and the surface; each pixel value is the
// low `Bytes` bytes of its colour.
template <size_t Bytes>
void DrawArea(const uint8_t* framebuffer, const PictureRect& picture, const std::vector<ScaleTap>& columns,
              const std::vector<ScaleTap>& rows, const ScreenBox& area,
              const std::array<uint32_t, 16>& colours, const PixelSurface& surface) {
  const ColourMixer mixer(colours, surface.channels);
  const size_t rowBytes = static_cast<size_t>(area.x2 - area.x1 + 1) * Bytes;
  for (int y = area.y1; y <= area.y2; ++y) {
    const ScaleTap down = rows[static_cast<size_t>(y - picture.top)];
    uint8_t* out = surface.pixels + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch) +
                   static_cast<size_t>(area.x1) * Bytes;
    // A row made of the same source rows as the one above it (all but one of a source row's
    // output rows, from twice on) is a copy of it.
    if (y > area.y1 && rows[static_cast<size_t>(y - 1 - picture.top)] == down) {
      std::memcpy(out, out - surface.pitch, rowBytes);
      continue;
    }
    const uint8_t* upper = framebuffer + static_cast<size_t>(down.first) * kScreenWidth;
    const uint8_t* lower = down.weight ? upper + kScreenWidth : upper;
    // Most rows lie inside one source row: only its two pixels across count.
    if (!down.weight) {
      for (int x = area.x1; x <= area.x2; ++x, out += Bytes) {
        const ScaleTap across = columns[static_cast<size_t>(x - picture.left)];
        const size_t left = static_cast<size_t>(across.first), right = left + (across.weight ? 1 : 0);
        const uint8_t a = upper[left] & 15, b = upper[right] & 15;
        const uint32_t value = a == b ? colours[a] : mixer.Mix(a, b, a, b, across.weight, 0);
        std::memcpy(out, &value, Bytes);
      }
      continue;
    }
    for (int x = area.x1; x <= area.x2; ++x, out += Bytes) {
      const ScaleTap across = columns[static_cast<size_t>(x - picture.left)];
      const size_t left = static_cast<size_t>(across.first), right = left + (across.weight ? 1 : 0);
      const uint8_t a = upper[left] & 15, b = upper[right] & 15, c = lower[left] & 15, d = lower[right] & 15;
      // Most output pixels lie inside one source pixel, or between pixels of one colour.
      const uint32_t value =
          (a == b && a == c && a == d) ? colours[a] : mixer.Mix(a, b, c, d, across.weight, down.weight);
      std::memcpy(out, &value, Bytes);  // little-endian: the low bytes
    }
  }
}

// The output pixels [from, to] whose taps reach into the source pixels [first, last].
bool TapRange(const std::vector<ScaleTap>& taps, int first, int last, int& from, int& to) {
  auto begin = std::partition_point(
      taps.begin(), taps.end(), [first](const ScaleTap& t) { return t.first + (t.weight ? 1 : 0) < first; });
  auto end = std::partition_point(begin, taps.end(), [last](const ScaleTap& t) { return t.first <= last; });
  from = static_cast<int>(begin - taps.begin());
  to = static_cast<int>(end - taps.begin()) - 1;
  return from <= to;
}

}  // namespace

std::vector<ScaleTap> ScaleTaps(int outputSize, int sourceSize) {
  std::vector<ScaleTap> taps(static_cast<size_t>(std::max(outputSize, 0)));
  if (sourceSize <= 0) return taps;
  const int64_t n = outputSize, s = sourceSize;
  for (int64_t x = 0; x < n; ++x) {
    int64_t first, weight;
    if (n >= s) {
      // Output pixel x spans source positions x*s/n to (x+1)*s/n, less than one source
      // pixel: it reaches past the border of its first source pixel by `over` s-ths of itself.
      first = x * s / n;
      const int64_t over = (x + 1) * s - (first + 1) * n;
      weight = over > 0 ? (over * 256 + s / 2) / s : 0;
    } else {
      // The centre of output pixel x, (x + 1/2)*s/n, between the centres of two source pixels.
      const int64_t position = (2 * x + 1) * s - n, span = 2 * n;
      first = position / span;
      weight = (position % span * 256 + n) / span;
    }
    if (weight >= 256) {
      ++first;
      weight = 0;
    }
    if (first >= s - 1) {
      first = s - 1;
      weight = 0;
    }
    taps[static_cast<size_t>(x)] = ScaleTap{static_cast<int>(first), static_cast<int>(weight)};
  }
  return taps;
}

void PictureScaler::Place(const PictureRect& picture) {
  const bool sameSize = picture.width == picture_.width && picture.height == picture_.height &&
                        columns_.size() == static_cast<size_t>(std::max(picture.width, 0));
  picture_ = picture;
  if (sameSize) return;
  columns_ = ScaleTaps(picture.width, kScreenWidth);
  rows_ = ScaleTaps(picture.height, kScreenHeight);
}

bool PictureScaler::SurfaceArea(const ScreenBox& box, int surfaceWidth, int surfaceHeight,
                                ScreenBox& area) const {
  const int x1 = std::max(box.x1, 0), y1 = std::max(box.y1, 0);
  const int x2 = std::min(box.x2, kScreenWidth - 1), y2 = std::min(box.y2, kScreenHeight - 1);
  int fromX, toX, fromY, toY;
  if (x1 > x2 || y1 > y2 || !TapRange(columns_, x1, x2, fromX, toX) || !TapRange(rows_, y1, y2, fromY, toY))
    return false;
  area.x1 = std::max(0, picture_.left + fromX);
  area.y1 = std::max(0, picture_.top + fromY);
  area.x2 = std::min(surfaceWidth - 1, picture_.left + toX);
  area.y2 = std::min(surfaceHeight - 1, picture_.top + toY);
  return area.x1 <= area.x2 && area.y1 <= area.y2;
}

void PictureScaler::Draw(const uint8_t* framebuffer, const ScreenBox& box,
                         const std::array<uint32_t, 16>& colours, const PixelSurface& surface) const {
  ScreenBox area;
  if (!surface.pixels || !SurfaceArea(box, surface.width, surface.height, area)) return;
  switch (surface.bytesPerPixel) {
    case 1: DrawArea<1>(framebuffer, picture_, columns_, rows_, area, colours, surface); break;
    case 2: DrawArea<2>(framebuffer, picture_, columns_, rows_, area, colours, surface); break;
    case 3: DrawArea<3>(framebuffer, picture_, columns_, rows_, area, colours, surface); break;
    case 4: DrawArea<4>(framebuffer, picture_, columns_, rows_, area, colours, surface); break;
    default: break;
  }
}
