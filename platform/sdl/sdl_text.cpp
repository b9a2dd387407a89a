/*
 * Measures and draws text in one font file, keeping an open font for each pixel size asked for.
 * Open must succeed first; until then Size gives zeros and Draw does nothing. Both get their font
 * from FontOf, which opens a size at its first use, and the fonts stay open until another Open or
 * the destructor.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Letters beyond this are never needed on any window and only cost memory.
constexpr int kLargestPixels = 400;

}  // namespace

// Fonts must be closed before TTF_Quit, which shuts down the library they belong to. It is called
// only if this object's own TTF_Init succeeded.
SdlText::~SdlText() {
  CloseFonts();
  if (ttfStarted_) TTF_Quit();
}

void SdlText::CloseFonts() {
  for (auto& [pixels, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

// Drops the old fonts first, since they are kept by size alone and would be taken for the new
// file's. After a failure the former font is gone too.
bool SdlText::Open(const std::string& path) {
  CloseFonts();
  usable_ = false;
  path_ = path;
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  if (!ttfStarted_) {
    if (TTF_Init() != 0) return false;
    ttfStarted_ = true;
  }
  // Opening one size proves that the file really is a font; path_ must be set by now, as FontOf
  // reads it.
  usable_ = FontOf(16) != nullptr;
  return usable_;
}

// Sizes outside 1 to 400 are moved to the nearest limit, so 500 shares the font of 400. A failed
// opening is not stored and is tried again at the next call. The map owns the font; callers must
// not close it.
TTF_Font* SdlText::FontOf(int pixels) {
  pixels = std::clamp(pixels, 1, kLargestPixels);
  if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
  if (!font) return nullptr;
  fonts_[pixels] = font;
  return font;
}

SDL_Point SdlText::Size(std::string_view text, int pixels) {
  SDL_Point size{0, 0};
  if (!usable_ || text.empty()) return size;
  TTF_Font* font = FontOf(pixels);
  if (!font) return size;
  // A string_view need not end in a null character, which SDL_ttf relies on.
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
  // The caller's clip rectangle is saved and put back, so drawing text leaves no trace in the
  // surface's state.
  SDL_Rect oldClip;
  SDL_GetClipRect(surface, &oldClip);
  SDL_SetClipRect(surface, &clip);  // SDL clips it further to the surface
  SDL_Rect where{x, y, letters->w, letters->h};
  SDL_BlitSurface(letters, nullptr, surface, &where);
  SDL_SetClipRect(surface, &oldClip);
  SDL_FreeSurface(letters);
}

std::string FindOverlayFont() {
  const char* kPlaces[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
  // Only a regular file: a pipe or a device in its place would stall the font's reading.
  for (const char* place : kPlaces) {
    std::error_code error;
    if (std::filesystem::is_regular_file(place, error)) return place;
  }
  return "";
}
