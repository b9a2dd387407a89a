#pragma once
// Where a demonstration's GIF goes in a backend that encodes its own (the page, which has an
// encoder from npm): the frames of the screen as a display shows them
// (platform/picture/display_frames.h), each with how long it holds. The desktop writes its
// GIFs itself, through giflib; until a backend chooses one, the export in force writes none.

#include <cstdint>
#include <string>

class AnimationExport {
 public:
  virtual ~AnimationExport() = default;
  // False for the export that writes nothing: F9 stays a key as any other.
  virtual bool Writes() const { return false; }
  // A GIF named after `name` (the method) begins.
  virtual void Begin(const std::string& /*name*/) {}
  // The next frame: kScreenWidth by kScreenHeight palette indices, held `hundredths`.
  virtual void Frame(const uint8_t* /*pixels*/, int /*hundredths*/) {}
  // The GIF is whole; the words of the notice that says where it went.
  virtual std::string End() { return {}; }
};

AnimationExport& ActiveAnimationExport();
void UseAnimationExport(AnimationExport& animationExport);
