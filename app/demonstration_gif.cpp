#include "app/demonstration_gif.h"

#include "platform/picture/framebuffer.h"
#include "platform/picture/gif_animation.h"

DemonstrationGif MakeDemonstrationGif(const BoundDemonstration& demo, const WorkingVector& vector,
                                      const PauseSpeed& speed, int fromMove) {
  GifAnimation gif;
  DemonstrationGif made;
  // The closing screen is the picture as the run ends, before the screen is given back.
  Framebuffer::Pixels closing{};
  RecordDemonstration(
      demo, vector, speed, fromMove,
      [&](const uint8_t* pixels, Micros length) {
        gif.Hold(pixels, length);
        made.recorded += length;
      },
      nullptr, &closing);
  gif.Hold(closing.data(), kClosingHoldMicros);
  made.bytes = gif.Finish();
  made.frames = gif.Frames();
  return made;
}
