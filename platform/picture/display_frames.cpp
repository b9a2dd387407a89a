/*
 * Turns pictures of any duration into frames on a fixed 20 ms grid, keeping one picture back until
 * a different one or Finish shows how long it lasted.
 */
#include "platform/picture/display_frames.h"

#include <algorithm>
#include <cstring>

namespace {

// A GIF's delay is 16 bits of hundredths.
constexpr int64_t kLongestHundredths = 65535;

}  // namespace

void DisplayFrames::Hold(const uint8_t* pixels, int64_t micros) {
  const int64_t from = heldMicros_, until = heldMicros_ + std::max<int64_t>(micros, 0);
  heldMicros_ = until;
  // The display's frames whose moment falls in [from, until).
  const int64_t first = (from + kFrameMicros - 1) / kFrameMicros;
  // Both ends round up: a hold from 0 to 30000 covers the moments 0 and 20000, two frames; the
  // next, to 35000, covers none and is dropped.
  const int64_t frames = (until + kFrameMicros - 1) / kFrameMicros - first;
  if (frames <= 0) return;
  if (held_ && std::memcmp(held_->pixels.data(), pixels, Framebuffer::kPixelCount) == 0) {
    held_->frames += frames;
    return;
  }
  if (held_)
    frame_(held_->pixels, static_cast<int>(std::min(held_->frames * kFrameHundredths, kLongestHundredths)));
  if (!held_) held_.emplace();
  std::memcpy(held_->pixels.data(), pixels, Framebuffer::kPixelCount);
  held_->frames = frames;
}

void DisplayFrames::Finish() {
  if (!held_) return;
  frame_(held_->pixels, static_cast<int>(std::min(held_->frames * kFrameHundredths, kLongestHundredths)));
  held_.reset();
}
