/*
 * Writes the whole picture at once and hands the dirty box to a presenter. Taking the box empties
 * it but leaves version_ alone, so the two are tracked separately.
 */
#include "platform/picture/framebuffer.h"

const std::array<uint32_t, 16> kVgaPalette = {
    0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
    0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
};

void Framebuffer::Fill(uint8_t colour) {
  pixels_.fill(colour);
  MarkWritten(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  Changed();
}

void Framebuffer::Assign(const Pixels& pixels) {
  pixels_ = pixels;
  MarkWritten(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  Changed();
}

bool Framebuffer::TakeDirtyBox(ScreenBox& box) {
  // Marked coordinates lie inside the screen, so a right edge of -1 means nothing was marked.
  if (dirtyRight_ < 0) return false;
  box = ScreenBox{dirtyLeft_, dirtyTop_, dirtyRight_, dirtyBottom_};
  // An inside-out box, so that the next MarkWritten wins all four comparisons and sets every edge.
  dirtyLeft_ = kScreenWidth, dirtyTop_ = kScreenHeight, dirtyRight_ = -1, dirtyBottom_ = -1;
  return true;
}

void Framebuffer::Reset() { *this = Framebuffer{}; }

constinit Framebuffer theFramebuffer;

bool TakeDirtyRegion(int& x1, int& y1, int& x2, int& y2) {
  ScreenBox box;
  if (!TheFramebuffer().TakeDirtyBox(box)) return false;
  x1 = box.x1, y1 = box.y1, x2 = box.x2, y2 = box.y2;
  return true;
}
