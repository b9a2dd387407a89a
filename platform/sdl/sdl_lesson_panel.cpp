#include "platform/sdl/sdl_lesson_panel.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/sdl/sdl_panel_fonts.h"

namespace {

Uint32 Colour(const SDL_Surface* surface, PanelColour c) {
  return SDL_MapRGB(surface->format, c.r, c.g, c.b);
}

void Fill(SDL_Surface* surface, int x, int y, int w, int h, PanelColour c) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(surface, &rect, Colour(surface, c));
}

size_t LongestLine(const std::vector<std::string>& listing) {
  size_t columns = 0;
  for (const std::string& line : listing) columns = std::max(columns, line.size());
  return columns;
}

}  // namespace

SdlLessonPanel::SdlLessonPanel() : fonts_(std::make_unique<SdlPanelFonts>()) {}
SdlLessonPanel::~SdlLessonPanel() = default;

void SdlLessonPanel::Show(const LessonView& view) {
  if (view == view_) return;
  view_ = view;
  changed_ = true;
}

bool SdlLessonPanel::ToggleListing() {
  pseudocode_ = !pseudocode_;
  changed_ = true;
  return pseudocode_;
}

bool SdlLessonPanel::Draw(SDL_Surface* surface, const PanelLayout& layout, bool again) {
  const PictureRect& area = layout.panel;
  if (!surface || area.width <= 0 || area.height <= 0 || !(changed_ || again)) return false;
  changed_ = false;
  SDL_Rect clip{area.left, area.top, area.width, area.height};
  SDL_SetClipRect(surface, &clip);
  Fill(surface, area.left, area.top, area.width, area.height, PanelColour{0, 0, 0});
  Fill(surface, area.left, area.top, 1, area.height, PanelColour{51, 51, 51});
  // Without its fonts the panel stays black: the picture beside it is all that matters.
  if (fonts_->Usable()) {
    const bool pseudocode = pseudocode_ && !view_.pseudocode.empty();
    const size_t columns = LongestLine(pseudocode ? view_.pseudocode : view_.listing);
    const PanelTextSizes sizes = PanelTextSizesFor(layout, static_cast<int>(columns));
    page_ = LayOutLessonPanel(view_, area, sizes, pseudocode_, *fonts_);
    for (const PanelBox& box : page_.boxes) Fill(surface, box.x, box.y, box.width, box.height, box.colour);
    for (const PanelText& text : page_.texts) {
      TTF_Font* font = fonts_->Font(text.face, text.pixels);
      if (!font) continue;
      const SDL_Color colour{text.colour.r, text.colour.g, text.colour.b, 255};
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.text.c_str(), colour);
      if (!rendered) continue;
      SDL_Rect at{text.x, text.y, rendered->w, rendered->h};
      SDL_BlitSurface(rendered, nullptr, surface, &at);
      SDL_FreeSurface(rendered);
    }
  }
  SDL_SetClipRect(surface, nullptr);
  return true;
}

SdlLessonPanel& TheSdlLessonPanel() {
  static SdlLessonPanel panel;
  return panel;
}
