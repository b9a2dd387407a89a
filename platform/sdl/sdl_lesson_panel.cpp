/*
 * Draws the lesson panel and repaints as little of it as it can. Show and ToggleListing only note
 * a change; Draw lays out the new page, compares it with the page drawn last and hands each
 * differing rectangle to DrawArea, which fills the backgrounds and then puts the letters on them.
 * Rendered letters are kept in rendered_, and copies already blended over a plain colour in
 * blended_; these two maps own their surfaces, while letters_ only borrows from the first. Draw
 * has to fill letters_ and then under_ before DrawArea runs, since both are read by the index of a
 * text in page_.
 */
#include "platform/sdl/sdl_lesson_panel.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/panel_page_changes.h"
#include "platform/sdl/sdl_panel_fonts.h"

namespace {

Uint32 Colour(const SDL_Surface* surface, PanelColour c) {
  return SDL_MapRGB(surface->format, c.r, c.g, c.b);
}

// Filled by plain stores on a surface of 32-bit pixels, which keep what they fill in the
// cache for the letters blended over it next (SDL's own fill bypasses the cache); the same
// pixel values either way.
void Fill(SDL_Surface* surface, int x, int y, int w, int h, PanelColour c) {
  SDL_Rect rect{x, y, w, h}, clipped;
  const Uint32 value = Colour(surface, c);
  if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
    SDL_FillRect(surface, &rect, value);
    return;
  }
  // Plain stores know nothing of the clip rectangle that DrawArea sets, so the rectangle is cut to
  // it here; SDL_FillRect above does that itself.
  if (!SDL_IntersectRect(&rect, &surface->clip_rect, &clipped)) return;
  for (int row = clipped.y; row < clipped.y + clipped.h; ++row) {
    // The pitch is in bytes and may exceed the width of a row, so each row is found by bytes and
    // only then treated as pixels.
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                             static_cast<ptrdiff_t>(row) * surface->pitch);
    std::fill_n(pixels + clipped.x, clipped.w, value);
  }
}

// Everything that shapes the pixels of rendered letters, and not their place, so a text that only
// moved finds its letters again. The text comes last, where a "/" inside it cannot be mistaken for
// a separator.
std::string RenderedKey(const PanelText& text) {
  return std::to_string(static_cast<int>(text.face)) + "/" + std::to_string(text.pixels) + "/" +
         std::to_string(text.colour.r) + "," + std::to_string(text.colour.g) + "," +
         std::to_string(text.colour.b) + "/" + text.text;
}

bool Contains(const PictureRect& outer, const PictureRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

bool Contains(const PanelBox& box, const PictureRect& inner) {
  return Contains(PictureRect{box.x, box.y, box.width, box.height}, inner);
}

// Rectangles that only share an edge do not meet: columns 0 to 9 and a neighbour starting at
// column 10 give 10 < 10, which is false.
bool Meet(const PictureRect& a, const PictureRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

PictureRect Common(const PictureRect& a, const PictureRect& b) {
  const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  return right > left && bottom > top ? PictureRect{left, top, right - left, bottom - top} : PictureRect{};
}

// Fills `rect` but where `holes` lie, row band by row band: what is drawn over them later
// covers them whole.
void FillAround(SDL_Surface* surface, const PictureRect& rect, const std::vector<PictureRect>& holes,
                PanelColour c) {
  if (rect.width <= 0 || rect.height <= 0) return;
  std::vector<PictureRect> in;
  for (const PictureRect& hole : holes)
    if (const PictureRect common = Common(hole, rect); common.width > 0) in.push_back(common);
  if (in.empty()) {
    Fill(surface, rect.left, rect.top, rect.width, rect.height, c);
    return;
  }
  // The top and bottom edges of the holes cut the rectangle into bands, and within a band no hole
  // begins or ends. A rectangle of 100 by 30 at 0,0 with a hole of 40 by 10 at 20,10 gives rows 0,
  // 10, 20, 30: the first and last bands are filled whole, the middle one from 0 to 20 and from 60
  // to 100.
  std::vector<int> rows{rect.top, rect.top + rect.height};
  for (const PictureRect& hole : in) {
    rows.push_back(hole.top);
    rows.push_back(hole.top + hole.height);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<std::pair<int, int>> spans;
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    const int top = rows[r], bottom = rows[r + 1];
    spans.clear();
    for (const PictureRect& hole : in)
      if (hole.top <= top && hole.top + hole.height >= bottom)
        spans.emplace_back(hole.left, hole.left + hole.width);
    std::sort(spans.begin(), spans.end());
    int x = rect.left;
    for (const auto& [from, to] : spans) {
      if (from > x) Fill(surface, x, top, from - x, bottom - top, c);
      // Holes may overlap: after one from 10 to 50, one from 20 to 30 must not pull x back to 30.
      x = std::max(x, to);
    }
    if (x < rect.left + rect.width) Fill(surface, x, top, rect.left + rect.width - x, bottom - top, c);
  }
}

size_t LongestLine(const std::vector<std::string>& listing) {
  size_t columns = 0;
  for (const std::string& line : listing) columns = std::max(columns, line.size());
  return columns;
}

}  // namespace

SdlLessonPanel::SdlLessonPanel() : fonts_(std::make_unique<SdlPanelFonts>()) {}

// An entry of blended_ may be a null mark (see Blended), which SDL_FreeSurface ignores.
SdlLessonPanel::~SdlLessonPanel() {
  for (auto& [key, kept] : rendered_) SDL_FreeSurface(kept.letters);
  for (auto& [key, letters] : blended_) SDL_FreeSurface(letters);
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

// Returns whether the panel was drawn; changedRects_ then holds the rectangles painted, and may be
// empty when the new page looks like the old one. `again` asks for the whole panel, whatever the
// surface still shows. With no surface or no room, changed_ stays set, so the change is drawn once
// there is a place for it.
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
  // page_ still describes what the surface shows, so the comparison has to come before the new
  // page replaces it.
  if (!again && area == drawnArea_) parts = ChangedAreas(page_, page);
  page_ = std::move(page);
  drawnArea_ = area;
  // This may free letters that letters_ still points to from the page before, so letters_ is
  // filled afresh straight afterwards, before anything reads it.
  KeepRenderedOf(page_);
  letters_.clear();
  for (const PanelText& text : page_.texts) letters_.push_back(Rendered(text));
  FindPlainUnder(area);
  changedRects_.clear();
  for (const PictureRect& part : parts) {
    // InkOf adds a margin that can reach past the panel; cutting each part to the area keeps the
    // drawing off the picture beside it.
    const int left = std::max(part.left, area.left), top = std::max(part.top, area.top);
    const int right = std::min(part.left + part.width, area.left + area.width);
    const int bottom = std::min(part.top + part.height, area.top + area.height);
    if (right <= left || bottom <= top) continue;
    const PictureRect clipped{left, top, right - left, bottom - top};
    DrawArea(surface, area, clipped);
    changedRects_.push_back(SDL_Rect{left, top, right - left, bottom - top});
  }
  // DrawArea leaves its clip set, which would cut whatever is drawn on this surface next.
  SDL_SetClipRect(surface, nullptr);
  return true;
}

// Repaints one part of the panel from the bottom up: black and the edge line, the boxes in page
// order, then the letters. The clip lets boxes and letters that reach past the part be drawn
// without touching pixels outside it.
void SdlLessonPanel::DrawArea(SDL_Surface* surface, const PictureRect& area, const PictureRect& part) {
  SDL_Rect clip{part.left, part.top, part.width, part.height};
  SDL_SetClipRect(surface, &clip);
  const auto meets = [&](int x, int y, int w, int h) {
    return x < part.left + part.width && part.left < x + w && y < part.top + part.height && part.top < y + h;
  };
  // The letters to draw here, and where they are copied whole, already blended: nothing
  // under those is filled only to be covered.
  struct Drawing {
    SDL_Surface* letters;
    SDL_Rect at;
    bool copied;
  };
  std::vector<Drawing> drawings;
  std::vector<PictureRect> covered;
  for (size_t i = 0; i < page_.texts.size(); ++i) {
    const PanelText& text = page_.texts[i];
    const PictureRect ink = InkOf(text);
    if (!meets(ink.left, ink.top, ink.width, ink.height)) continue;
    SDL_Surface* letters = Blended(i, surface);
    const bool copied = letters != nullptr;
    if (!letters) letters = letters_[i];
    if (!letters) continue;
    // Letters copied whole bring their background with them, so their rectangle becomes a hole for
    // every fill below. Letters that are blended need the fill under them and leave no hole.
    drawings.push_back({letters, SDL_Rect{text.x, text.y, letters->w, letters->h}, copied});
    if (copied) covered.push_back(PictureRect{text.x, text.y, letters->w, letters->h});
  }
  // A box that covers the whole part hides the black and the boxes under it.
  size_t firstBox = page_.boxes.size();
  while (firstBox > 0 && !Contains(page_.boxes[firstBox - 1], part)) --firstBox;
  if (firstBox == 0) {
    FillAround(surface, part, covered, PanelColour{0, 0, 0});
    Fill(surface, area.left, area.top, 1, area.height, PanelColour{51, 51, 51});
  } else {
    // The loop stops one past the covering box. With four boxes of which number 2 is the last to
    // cover the part, firstBox goes from 4 to 3 and here to 2, so boxes 0 and 1 are skipped.
    --firstBox;
  }
  for (size_t i = firstBox; i < page_.boxes.size(); ++i) {
    const PanelBox& box = page_.boxes[i];
    if (meets(box.x, box.y, box.width, box.height))
      FillAround(surface, Common(PictureRect{box.x, box.y, box.width, box.height}, part), covered,
                 box.colour);
  }
  // The blit writes the clipped rectangle back into `at`, so the drawings cannot be const.
  for (Drawing& drawing : drawings) SDL_BlitSurface(drawing.letters, nullptr, surface, &drawing.at);
}

// Letters blended over one colour once are the same, pixel for pixel, as the same letters
// blended over that colour again at each drawing, and copying them costs far less.
void SdlLessonPanel::FindPlainUnder(const PictureRect& area) {
  // An entry left empty means that no single colour lies under that text, and Blended then refuses
  // it.
  under_.assign(page_.texts.size(), std::nullopt);
  for (size_t i = 0; i < page_.texts.size(); ++i) {
    if (!letters_[i]) continue;
    const PictureRect at{page_.texts[i].x, page_.texts[i].y, letters_[i]->w, letters_[i]->h};
    // Inside the panel, right of its edge, and over no letters drawn before.
    if (!Contains(PictureRect{area.left + 1, area.top, area.width - 1, area.height}, at)) continue;
    // Copied letters are opaque and would wipe out earlier letters beneath them. Later texts need
    // no check here, since they are drawn on top.
    bool overLetters = false;
    for (size_t j = 0; j < i && !overLetters; ++j)
      overLetters = letters_[j] &&
                    Meet(at, PictureRect{page_.texts[j].x, page_.texts[j].y, letters_[j]->w, letters_[j]->h});
    if (overLetters) continue;
    // The last box that reaches under them lies under all of them, or none does.
    std::optional<PanelColour> colour = PanelColour{0, 0, 0};
    // From the topmost box down, the first one that meets the letters decides. If it holds them
    // whole, its colour hides everything below it; if it covers only some of them, two backgrounds
    // show and there is no plain colour. With no box at all, the black that DrawArea starts from
    // remains.
    for (size_t b = page_.boxes.size(); b-- > 0;) {
      const PanelBox& box = page_.boxes[b];
      const PictureRect boxArea{box.x, box.y, box.width, box.height};
      if (!Meet(boxArea, at)) continue;
      colour = Contains(box, at) ? std::optional(box.colour) : std::nullopt;
      break;
    }
    under_[i] = colour;
  }
}

// The letters of text `index` already blended over their plain background, or null when the caller
// has to blend them itself. The surface returned belongs to blended_.
SDL_Surface* SdlLessonPanel::Blended(size_t index, const SDL_Surface* surface) {
  if (index >= under_.size() || !under_[index] || !letters_[index] || surface->format->palette)
    return nullptr;
  // Copies are made in the pixel format of the target, and their keys hold a colour value mapped
  // for that format, so a change of format makes all of them useless.
  if (surface->format->format != blendedFormat_) {
    for (auto& [key, letters] : blended_) SDL_FreeSurface(letters);
    blended_.clear();
    blendedFormat_ = surface->format->format;
  }
  const PanelColour under = *under_[index];
  const Uint32 background = Colour(surface, under);
  auto key = std::make_pair(RenderedKey(page_.texts[index]), background);
  // Only a text drawn again is kept blended: most of a view's texts that change are drawn once.
  if (auto it = blended_.find(key); it != blended_.end()) {
    if (it->second) return it->second;
    blended_.erase(it);
  } else {
    blended_.emplace(std::move(key), nullptr);
    return nullptr;
  }
  SDL_Surface* letters = letters_[index];
  SDL_Surface* over = SDL_CreateRGBSurfaceWithFormat(0, letters->w, letters->h, surface->format->BitsPerPixel,
                                                     surface->format->format);
  if (!over) return nullptr;
  Fill(over, 0, 0, over->w, over->h, under);
  // A blit follows the blend mode of its source, so this matters when DrawArea copies `over` to
  // the panel: its pixels replace what is there.
  SDL_SetSurfaceBlendMode(over, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(letters, nullptr, over, nullptr) != 0) {
    SDL_FreeSurface(over);
    return nullptr;
  }
  blended_.emplace(std::move(key), over);
  return over;
}

// The letters of a text from rendered_, rendered now if they are not there. The map owns them, so
// callers must not free them. A failure is not remembered: it gives null, the text is left out,
// and the next Draw tries again.
SDL_Surface* SdlLessonPanel::Rendered(const PanelText& text) {
  const std::string key = RenderedKey(text);
  if (auto it = rendered_.find(key); it != rendered_.end()) return it->second.letters;
  TTF_Font* font = fonts_->Font(text.face, text.pixels);
  if (!font) return nullptr;
  const SDL_Color colour{text.colour.r, text.colour.g, text.colour.b, 255};
  SDL_Surface* letters = TTF_RenderUTF8_Blended(font, text.text.c_str(), colour);
  if (letters) rendered_.emplace(key, Kept{letters, pages_});
  return letters;
}

// Ages the kept letters by one page. Those the new page uses are stamped with its number before
// the sweep, so they survive it; the others go once they have been absent for more than kKeptPages
// pages. Letters last stamped 7 are freed when pages_ reaches 8 + kKeptPages.
void SdlLessonPanel::KeepRenderedOf(const PanelPage& page) {
  ++pages_;
  for (const PanelText& text : page.texts)
    if (auto it = rendered_.find(RenderedKey(text)); it != rendered_.end()) it->second.page = pages_;
  for (auto it = rendered_.begin(); it != rendered_.end();) {
    if (pages_ - it->second.page <= kKeptPages) {
      ++it;
      continue;
    }
    SDL_FreeSurface(it->second.letters);
    it = rendered_.erase(it);
  }
  // A blended copy or null mark goes with the letters it came from: the first half of its key is
  // their key in rendered_. Otherwise blended_ would grow with every new text.
  for (auto it = blended_.begin(); it != blended_.end();) {
    if (rendered_.count(it->first.first)) {
      ++it;
      continue;
    }
    SDL_FreeSurface(it->second);
    it = blended_.erase(it);
  }
}

// One panel for the whole process, built at the first call, so its view and kept letters outlast a
// window that is closed and opened again.
SdlLessonPanel& TheSdlLessonPanel() {
  static SdlLessonPanel panel;
  return panel;
}
