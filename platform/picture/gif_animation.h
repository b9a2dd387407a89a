#pragma once
// An animated GIF of the screen, made as a demonstration runs: each picture is given with
// how long the screen holds it, and the GIF holds it as long, so that it plays at the
// program's pace. A palette GIF of the 16 VGA colours, through giflib; after the first
// frame each frame holds only the box that changed, the rest left standing.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/picture/display_frames.h"
#include "platform/picture/framebuffer.h"

class GifAnimation {
 public:
  static constexpr int kFrameHundredths = DisplayFrames::kFrameHundredths;
  static constexpr int64_t kFrameMicros = DisplayFrames::kFrameMicros;

  GifAnimation();
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  // The screen shows `pixels` (kScreenWidth by kScreenHeight palette indices) for
  // `micros` microseconds from the end of the picture before (platform/picture/display_frames.h).
  void Hold(const uint8_t* pixels, int64_t micros) { frames_.Hold(pixels, micros); }
  // The end: the GIF is done; its bytes, or none where giflib failed or nothing was held
  // for a frame. Nothing can be added after it.
  std::optional<std::vector<uint8_t>> Finish();

  // The frames written so far.
  int Frames() const { return written_; }

 private:
  void Write(const Framebuffer::Pixels& pixels, int hundredths);

  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
  DisplayFrames frames_;
  Framebuffer::Pixels shown_{};  // what the GIF shows after the frames written
  int written_ = 0;
  bool failed_ = false;
};
