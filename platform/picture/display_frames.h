#pragma once
// The screen as a display of 50 frames a second shows it, for an animated GIF: each picture
// is given with how long the screen holds it, and each frame of the display is the picture
// that stands at its moment; a picture that stands for several frames becomes one frame held
// that long, one replaced before the next frame none at all. A GIF counts time in hundredths
// of a second, and players hold a frame shorter than two of them ten times too long.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/picture/framebuffer.h"

class DisplayFrames {
 public:
  static constexpr int kFrameHundredths = 2;
  static constexpr int64_t kFrameMicros = kFrameHundredths * 10000;

  // Gets each frame once its picture is replaced (or at Finish), with how long it holds.
  using Frame = std::function<void(const Framebuffer::Pixels& pixels, int hundredths)>;
  explicit DisplayFrames(Frame frame) : frame_(std::move(frame)) {}

  // The screen shows `pixels` (kScreenWidth by kScreenHeight palette indices) for `micros`
  // microseconds from the end of the picture before; the same picture again holds on.
  void Hold(const uint8_t* pixels, int64_t micros);
  // The last picture goes out too.
  void Finish();

  int64_t HeldMicros() const { return heldMicros_; }

 private:
  struct Picture {
    Framebuffer::Pixels pixels{};
    int64_t frames = 0;
  };
  Frame frame_;
  std::optional<Picture> held_;  // the picture of the display's last frame, not given yet
  int64_t heldMicros_ = 0;
};
