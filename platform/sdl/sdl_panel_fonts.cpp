/*
 * Opens the panel's three faces at the sizes asked for and measures text with them for the layout.
 * Measuring goes through Font, which keeps a limited set of sizes open and closes the least
 * recently used; widths are remembered apart from the fonts, so they outlast them.
 */
#include "platform/sdl/sdl_panel_fonts.h"

#include <algorithm>
#include <string>

namespace {

// Letters beyond this are never needed on any window and only cost memory.
constexpr int kLargestPixels = 400;
// Enough for every text of a few lessons at a few sizes; beyond it they are measured anew.
constexpr size_t kRememberedWidths = 50000;

const char* FileOf(PanelFace face) {
  switch (face) {
    case PanelFace::Mono: return "DejaVuSansMono.ttf";
    case PanelFace::Bold: return "DejaVuSans-Bold.ttf";
    case PanelFace::Sans: break;
  }
  return "DejaVuSans.ttf";
}

}  // namespace

SdlPanelFonts::~SdlPanelFonts() {
  for (const Sized& sized : fonts_) TTF_CloseFont(sized.font);
}

// One unreadable face makes the whole set unusable, and the answer is kept.
bool SdlPanelFonts::Usable() {
  if (!looked_) {
    looked_ = true;
    usable_ = true;
    for (PanelFace face : {PanelFace::Mono, PanelFace::Sans, PanelFace::Bold}) {
      FontFile& file = files_[static_cast<size_t>(face)];
      file = FontFile::Named(FileOf(face));
      usable_ = usable_ && file.Usable();
    }
  }
  return usable_;
}

// The font stays owned here, and a later call for another size may close it, so callers should not
// hold on to the pointer.
TTF_Font* SdlPanelFonts::Font(PanelFace face, int pixels) {
  if (!Usable()) return nullptr;
  pixels = std::clamp(pixels, 1, kLargestPixels);
  ++uses_;
  auto kept = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const Sized& s) { return s.face == face && s.pixels == pixels; });
  if (kept != fonts_.end()) {
    kept->lastUse = uses_;
    return kept->font;
  }
  TTF_Font* font = files_[static_cast<size_t>(face)].Open(pixels);
  if (!font) return nullptr;
  // Evicting only after the new font has opened means a failure costs no kept size.
  if (fonts_.size() >= kKeptSizes) {
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                   [](const Sized& a, const Sized& b) { return a.lastUse < b.lastUse; });
    TTF_CloseFont(oldest->font);
    fonts_.erase(oldest);
  }
  fonts_.push_back(Sized{face, pixels, font, uses_});
  return font;
}

int SdlPanelFonts::Width(PanelFace face, int pixels, std::string_view text) {
  if (text.empty()) return 0;
  auto& widths = widths_[{face, pixels}];
  if (auto it = widths.find(text); it != widths.end()) return it->second;
  TTF_Font* font = Font(face, pixels);
  // SDL2_ttf wants a terminated string, which a view does not promise.
  const std::string copy(text);
  int width = 0;
  if (!font || TTF_SizeUTF8(font, copy.c_str(), &width, nullptr) != 0) width = 0;
  if (++widthsKept_ > kRememberedWidths) {
    widths_.clear();
    widthsKept_ = 0;
  }
  // Looked up afresh, because the clearing above may have destroyed the map that `widths` refers
  // to. A failed measurement is remembered as 0.
  widths_[{face, pixels}].emplace(copy, width);
  return width;
}

int SdlPanelFonts::Height(PanelFace face, int pixels) {
  TTF_Font* font = Font(face, pixels);
  return font ? TTF_FontHeight(font) : pixels;
}

int SdlPanelFonts::LineSkip(PanelFace face, int pixels) {
  TTF_Font* font = Font(face, pixels);
  // The larger of the two keeps lines from overlapping where a face's skip is less than its
  // height.
  return font ? std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)) : pixels;
}
