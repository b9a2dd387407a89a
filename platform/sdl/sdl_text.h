#pragma once
// Text drawn onto an SDL surface with SDL2_ttf, at any size, in UTF-8 (Romanian letters,
// arrows): the one text renderer of what the window draws over the picture. A font that
// cannot be opened draws nothing and measures nothing, so a missing font package means no
// text, never a fault.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

class SdlText {
 public:
  SdlText() = default;
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Uses the font file at `path` from now on; false when it cannot be opened.
  bool Open(const std::string& path);
  bool Usable() const { return usable_; }

  // The width and height `text` takes with letters of `pixels` size (0, 0 when unusable).
  SDL_Point Size(std::string_view text, int pixels);
  // Draws `text` with its top left corner at (x, y), clipped to `clip` and the surface.
  void Draw(SDL_Surface* surface, int x, int y, std::string_view text, int pixels, SDL_Color colour,
            const SDL_Rect& clip);

 private:
  TTF_Font* FontOf(int pixels);
  void CloseFonts();

  std::string path_;
  bool usable_ = false;
  bool ttfStarted_ = false;
  std::map<int, TTF_Font*> fonts_;
};

// The font for the window's own texts: DejaVu Sans where Debian's fonts-dejavu-core puts
// it; "" when it is not there.
std::string FindOverlayFont();
