/*
 * Measures and draws text through a small cache of opened fonts, one per pixel size. Size and Draw
 * both get their font from FontOf, which the cache keeps owning. Until Open succeeds, both return
 * early.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <string>

namespace {

// Letters beyond this are never needed on any window and only cost memory.
constexpr int kLargestPixels = 400;

}  // namespace

SdlText::~SdlText() { CloseFonts(); }

void SdlText::CloseFonts() {
  for (const Sized& sized : fonts_) TTF_CloseFont(sized.font);
  fonts_.clear();
}

bool SdlText::Open(const FontFile& file) {
  CloseFonts();
  file_ = file;
  // The font opened for this trial stays cached and counts as one of the kept sizes.
  usable_ = file_.Usable() && FontOf(16) != nullptr;
  return usable_;
}

TTF_Font* SdlText::FontOf(int pixels) {
  // Clamped before the search, so 900 shares the entry of 400.
  pixels = std::clamp(pixels, 1, kLargestPixels);
  ++uses_;
  auto kept =
      std::find_if(fonts_.begin(), fonts_.end(), [pixels](const Sized& s) { return s.pixels == pixels; });
  if (kept != fonts_.end()) {
    kept->lastUse = uses_;
    return kept->font;
  }
  // Opened before any eviction, so a failure leaves the kept fonts as they were.
  TTF_Font* font = file_.Open(pixels);
  if (!font) return nullptr;
  // With 16, 20, 24 and 28 last used at 5, 2, 3 and 4, asking for 32 closes 20.
  if (fonts_.size() >= kKeptSizes) {
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                   [](const Sized& a, const Sized& b) { return a.lastUse < b.lastUse; });
    TTF_CloseFont(oldest->font);
    fonts_.erase(oldest);
  }
  fonts_.push_back(Sized{pixels, font, uses_});
  return font;
}

SDL_Point SdlText::Size(std::string_view text, int pixels) {
  SDL_Point size{0, 0};
  if (!usable_ || text.empty()) return size;
  TTF_Font* font = FontOf(pixels);
  if (!font) return size;
  // A view need not end in the zero byte the C call reads up to.
  const std::string copy(text);
  if (TTF_SizeUTF8(font, copy.c_str(), &size.x, &size.y) != 0) return SDL_Point{0, 0};
  return size;
}

void SdlText::Draw(SDL_Surface* surface, int x, int y, std::string_view text, int pixels, SDL_Color colour,
                   const SDL_Rect& clip) {
  if (!usable_ || !surface || text.empty()) return;
  TTF_Font* font = FontOf(pixels);
  if (!font) return;
  const std::string copy(text);
  SDL_Surface* letters = TTF_RenderUTF8_Blended(font, copy.c_str(), colour);
  if (!letters) return;
  // Saved so that the caller's own clip is back in force after the blit.
  SDL_Rect oldClip;
  SDL_GetClipRect(surface, &oldClip);
  SDL_SetClipRect(surface, &clip);  // SDL clips it further to the surface
  SDL_Rect where{x, y, letters->w, letters->h};
  SDL_BlitSurface(letters, nullptr, surface, &where);
  SDL_SetClipRect(surface, &oldClip);
  SDL_FreeSurface(letters);
}

FontFile OverlayFont() { return FontFile::Named("DejaVuSans.ttf"); }
