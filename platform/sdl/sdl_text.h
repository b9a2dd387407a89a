#pragma once
// Text drawn onto an SDL surface with SDL2_ttf, at any size, in UTF-8 (Romanian letters,
// arrows): the one text renderer of what the window draws over the picture. A font that
// cannot be opened draws nothing and measures nothing, so a missing font package means no
// text, never a fault.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sdl/font_file.h"

class SdlText {
 public:
  // The sizes kept open at once: a badge and a help screen use one or two, and a window
  // resized by hand asks for a new one at every step.
  static constexpr size_t kKeptSizes = 4;

  SdlText() = default;
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Uses the face of `file` from now on; false when it cannot be used.
  bool Open(const FontFile& file);
  bool Usable() const { return usable_; }

  // The width and height `text` takes with letters of `pixels` size (0, 0 when unusable).
  SDL_Point Size(std::string_view text, int pixels);
  // Draws `text` with its top left corner at (x, y), clipped to `clip` and the surface.
  void Draw(SDL_Surface* surface, int x, int y, std::string_view text, int pixels, SDL_Color colour,
            const SDL_Rect& clip);

  // The sizes open now, never more than kKeptSizes.
  size_t OpenSizes() const { return fonts_.size(); }

 private:
  struct Sized {
    int pixels;
    TTF_Font* font;
    uint64_t lastUse;
  };
  TTF_Font* FontOf(int pixels);
  void CloseFonts();

  FontFile file_;
  bool usable_ = false;
  uint64_t uses_ = 0;
  std::vector<Sized> fonts_;
};

// The face of the window's own texts: DejaVu Sans, unusable when it is not there.
FontFile OverlayFont();
