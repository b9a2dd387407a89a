/*
 * Borrows the live screen to make a picture: its pixels are saved, the drawing runs on a cleared
 * screen and is copied, then the saved pixels are redrawn.
 */
#include "tests/harness/expected_picture.h"

#include "platform/bgi/graphics.h"
#include "tests/harness/harness.h"

namespace {

// Puts a snapshot back on the screen, pixel by pixel.
void Restore(const std::vector<uint8_t>& pixels) {
  ClearDevice();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t c = pixels[static_cast<size_t>(y * kScreenWidth + x)];
      // The clear already left these pixels at 0.
      if (c == 0) continue;
      SetColor(c);
      Line(x, y, x, y);
    }
}

}  // namespace

void WriteTexts(const std::vector<TextAt>& texts) {
  for (const TextAt& t : texts) {
    SetColor(t.colour);
    OutTextXY(t.x, t.y, t.text);
  }
}

std::vector<uint8_t> PictureOf(const std::function<void()>& draw) {
  const std::vector<uint8_t> underTest = Snapshot();
  const uint8_t colour = CurrentGraphicsState().colour;
  ClearDevice();
  draw();
  std::vector<uint8_t> picture = Snapshot();
  Restore(underTest);
  // Must follow Restore, which leaves the colour of the last pixel it drew.
  SetColor(colour);
  return picture;
}

std::vector<uint8_t> PictureOf(const std::vector<TextAt>& texts) {
  return PictureOf([&] { WriteTexts(texts); });
}
