#pragma once
// The picture every screen is drawn into: 640 by 480 palette indices of the 16-colour VGA
// palette. The drawing library writes it, the console shows it: a presenter asks whether
// anything changed (its version) and takes the box around what did, so a frame converts
// only that.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// A box of the 640 by 480 screen, both corners included.
struct ScreenBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// The standard 16-colour palette of a VGA screen, as 0xRRGGBB.
extern const std::array<uint32_t, 16> kVgaPalette;

class Framebuffer {
 public:
  static constexpr size_t kPixelCount = size_t{kScreenWidth} * kScreenHeight;
  using Pixels = std::array<uint8_t, kPixelCount>;

  // Row-major palette indices. Whoever writes them says where (MarkWritten) and, once an
  // operation is done, that the picture changed (Changed).
  const uint8_t* Data() const { return pixels_.data(); }
  uint8_t* Data() { return pixels_.data(); }
  const Pixels& All() const { return pixels_; }
  // The palette index at (x, y); 0 outside the screen.
  uint8_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    return pixels_[static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x)];
  }
  // Every pixel to `pixels` (0 to clear the screen), the whole screen changed.
  void Fill(uint8_t colour);
  void Assign(const Pixels& pixels);

  // Callers must pass coordinates inside the screen.
  void MarkWritten(int x1, int y1, int x2, int y2) {
    dirtyLeft_ = x1 < dirtyLeft_ ? x1 : dirtyLeft_;
    dirtyTop_ = y1 < dirtyTop_ ? y1 : dirtyTop_;
    dirtyRight_ = x2 > dirtyRight_ ? x2 : dirtyRight_;
    dirtyBottom_ = y2 > dirtyBottom_ ? y2 : dirtyBottom_;
  }
  void Changed() { ++version_; }

  // Counts changes, so a presenter can tell whether anything changed since it last looked.
  uint64_t Version() const { return version_; }
  // The box around every pixel written since the last call; false when nothing was written.
  bool TakeDirtyBox(ScreenBox& box);

  // Black, nothing written and no change counted: the picture before the program draws.
  void Reset();

 private:
  Pixels pixels_{};
  uint64_t version_ = 0;
  int dirtyLeft_ = kScreenWidth, dirtyTop_ = kScreenHeight, dirtyRight_ = -1, dirtyBottom_ = -1;
};

// The one picture the program draws and the console shows: one object at a fixed address,
// so that drawing a pixel into it costs a store and no more.
extern constinit Framebuffer theFramebuffer;
inline Framebuffer& TheFramebuffer() { return theFramebuffer; }

// The picture's pixels, kScreenWidth * kScreenHeight bytes.
inline const uint8_t* FramebufferPixels() { return TheFramebuffer().Data(); }
inline uint64_t FramebufferVersion() { return TheFramebuffer().Version(); }
// The box (both corners included) around every pixel written since the last call; false
// when nothing was written.
bool TakeDirtyRegion(int& x1, int& y1, int& x2, int& y2);
