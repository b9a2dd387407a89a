#pragma once
// An animated GIF of the screen, made as a demonstration runs: each picture is given with
// how long the screen holds it, and the GIF holds it as long, so that it plays at the
// program's pace. A palette GIF of the 16 VGA colours, through giflib; after the first
// frame each frame holds only the box that changed, the rest left standing.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/picture/framebuffer.h"

class GifAnimation {
 public:
  // A GIF counts time in hundredths of a second, and players hold a frame shorter than two
  // of them ten times too long: the GIF is the screen as a display of 50 frames a second
  // shows it, each frame the picture that stands at its moment, a picture that stands for
  // several frames one frame held that long.
  static constexpr int kFrameHundredths = 2;
  static constexpr int64_t kFrameMicros = kFrameHundredths * 10000;

  GifAnimation();
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  // The screen shows `pixels` (kScreenWidth by kScreenHeight palette indices) for
  // `micros` microseconds from the end of the picture before; the same picture again
  // holds on.
  void Hold(const uint8_t* pixels, int64_t micros);
  // The end: the GIF is done; its bytes, or none where giflib failed or nothing was held
  // for a frame. Nothing can be added after it.
  std::optional<std::vector<uint8_t>> Finish();

  // The frames written so far, and the whole time the pictures were held.
  int Frames() const { return frames_; }
  int64_t HeldMicros() const { return heldMicros_; }

 private:
  struct Picture {
    Framebuffer::Pixels pixels{};
    int64_t frames = 0;  // of the display, each kFrameHundredths long
  };
  void Write(const Picture& picture);

  struct Encoder;
  Encoder* encoder_;
  std::optional<Picture> held_;  // the picture of the display's last frame, not written yet
  Framebuffer::Pixels shown_{};  // what the GIF shows after the frames written
  int64_t heldMicros_ = 0;
  int frames_ = 0;
  bool failed_ = false;
};
