#include "platform/sdl/sdl_panel_fonts.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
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

// The one place the panel's font files are opened.
TTF_Font* OpenFace(PanelFace face, int pixels) {
  return TTF_OpenFont((std::string(kFontFolder) + FileOf(face)).c_str(), pixels);
}

}  // namespace

SdlPanelFonts::~SdlPanelFonts() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

bool SdlPanelFonts::Usable() {
  if (!looked_) {
    looked_ = true;
    if (TTF_Init() == 0) ttfStarted_ = true;
    usable_ =
        ttfStarted_ && Font(PanelFace::Mono, 16) && Font(PanelFace::Sans, 16) && Font(PanelFace::Bold, 16);
  }
  return usable_;
}

TTF_Font* SdlPanelFonts::Font(PanelFace face, int pixels) {
  if (!ttfStarted_) return nullptr;
  pixels = std::clamp(pixels, 1, kLargestPixels);
  const auto key = std::make_pair(face, pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = OpenFace(face, pixels);
  fonts_[key] = font;
  return font;
}

int SdlPanelFonts::Width(PanelFace face, int pixels, std::string_view text) {
  if (text.empty()) return 0;
  std::string key;
  key.reserve(text.size() + 8);
  key += static_cast<char>(face);
  key += std::to_string(pixels);
  key += ':';
  key += text;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* font = Font(face, pixels);
  int width = 0;
  if (!font || TTF_SizeUTF8(font, key.c_str() + (key.size() - text.size()), &width, nullptr) != 0) width = 0;
  if (widths_.size() > kRememberedWidths) widths_.clear();
  widths_.emplace(std::move(key), width);
  return width;
}

int SdlPanelFonts::Height(PanelFace face, int pixels) {
  TTF_Font* font = Font(face, pixels);
  return font ? TTF_FontHeight(font) : pixels;
}

int SdlPanelFonts::LineSkip(PanelFace face, int pixels) {
  TTF_Font* font = Font(face, pixels);
  return font ? std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)) : pixels;
}
