#include "platform/sdl/sdl_lesson_panel.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/sdl/panel_page_changes.h"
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

SdlLessonPanel::~SdlLessonPanel() {
  for (auto& [key, letters] : rendered_) SDL_FreeSurface(letters);
}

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
  PanelPage page;
  // Without its fonts the panel stays black: the picture beside it is all that matters.
  if (fonts_->Usable()) {
    const bool pseudocode = pseudocode_ && !view_.pseudocode.empty();
    const size_t columns = LongestLine(pseudocode ? view_.pseudocode : view_.listing);
    const PanelTextSizes sizes = PanelTextSizesFor(layout, static_cast<int>(columns));
    page = LayOutLessonPanel(view_, area, sizes, pseudocode_, *fonts_);
  }
  // The whole panel where it was drawn anew or elsewhere; else only where the page changed.
  std::vector<PictureRect> parts{area};
  if (!again && area == drawnArea_) parts = ChangedAreas(page_, page);
  page_ = std::move(page);
  drawnArea_ = area;
  KeepRenderedOf(page_);
  changedRects_.clear();
  for (const PictureRect& part : parts) {
    const int left = std::max(part.left, area.left), top = std::max(part.top, area.top);
    const int right = std::min(part.left + part.width, area.left + area.width);
    const int bottom = std::min(part.top + part.height, area.top + area.height);
    if (right <= left || bottom <= top) continue;
    const PictureRect clipped{left, top, right - left, bottom - top};
    DrawArea(surface, area, clipped);
    changedRects_.push_back(SDL_Rect{left, top, right - left, bottom - top});
  }
  SDL_SetClipRect(surface, nullptr);
  return true;
}

void SdlLessonPanel::DrawArea(SDL_Surface* surface, const PictureRect& area, const PictureRect& part) {
  SDL_Rect clip{part.left, part.top, part.width, part.height};
  SDL_SetClipRect(surface, &clip);
  const auto meets = [&](int x, int y, int w, int h) {
    return x < part.left + part.width && part.left < x + w && y < part.top + part.height && part.top < y + h;
  };
  Fill(surface, part.left, part.top, part.width, part.height, PanelColour{0, 0, 0});
  Fill(surface, area.left, area.top, 1, area.height, PanelColour{51, 51, 51});
  for (const PanelBox& box : page_.boxes)
    if (meets(box.x, box.y, box.width, box.height))
      Fill(surface, box.x, box.y, box.width, box.height, box.colour);
  for (const PanelText& text : page_.texts) {
    const PictureRect ink = InkOf(text);
    if (!meets(ink.left, ink.top, ink.width, ink.height)) continue;
    SDL_Surface* letters = Rendered(text);
    if (!letters) continue;
    SDL_Rect at{text.x, text.y, letters->w, letters->h};
    SDL_BlitSurface(letters, nullptr, surface, &at);
  }
}

namespace {

std::string RenderedKey(const PanelText& text) {
  return std::to_string(static_cast<int>(text.face)) + "/" + std::to_string(text.pixels) + "/" +
         std::to_string(text.colour.r) + "," + std::to_string(text.colour.g) + "," +
         std::to_string(text.colour.b) + "/" + text.text;
}

}  // namespace

SDL_Surface* SdlLessonPanel::Rendered(const PanelText& text) {
  const std::string key = RenderedKey(text);
  if (auto it = rendered_.find(key); it != rendered_.end()) return it->second;
  TTF_Font* font = fonts_->Font(text.face, text.pixels);
  if (!font) return nullptr;
  const SDL_Color colour{text.colour.r, text.colour.g, text.colour.b, 255};
  SDL_Surface* letters = TTF_RenderUTF8_Blended(font, text.text.c_str(), colour);
  if (letters) rendered_.emplace(key, letters);
  return letters;
}

void SdlLessonPanel::KeepRenderedOf(const PanelPage& page) {
  std::map<std::string, SDL_Surface*> kept;
  for (const PanelText& text : page.texts) {
    auto it = rendered_.find(RenderedKey(text));
    if (it == rendered_.end()) continue;
    kept.insert(*it);
    rendered_.erase(it);
  }
  for (auto& [key, letters] : rendered_) SDL_FreeSurface(letters);
  rendered_ = std::move(kept);
}

SdlLessonPanel& TheSdlLessonPanel() {
  static SdlLessonPanel panel;
  return panel;
}
