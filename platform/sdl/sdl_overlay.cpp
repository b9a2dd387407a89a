#include "platform/sdl/sdl_overlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/keys/key_guide.h"

namespace {

constexpr SDL_Color kHeading{255, 255, 85, 255};  // the picture's own yellow
constexpr SDL_Color kWords{255, 255, 255, 255};
constexpr SDL_Color kWhere{85, 255, 255, 255};

void Fill(SDL_Surface* surface, const SDL_Rect& box, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect clipped = box;
  SDL_FillRect(surface, &clipped, SDL_MapRGB(surface->format, r, g, b));
}

// A box of dark blue with a grey border one line wide (thicker on large screens).
void Panel(SDL_Surface* surface, const SDL_Rect& box, int border) {
  Fill(surface, box, 170, 170, 170);
  SDL_Rect inner{box.x + border, box.y + border, box.w - 2 * border, box.h - 2 * border};
  Fill(surface, inner, 16, 16, 72);
}

}  // namespace

bool SdlOverlay::Letters() {
  if (!looked_) {
    looked_ = true;
    text_.Open(OverlayFont());
  }
  return text_.Usable();
}

bool SdlOverlay::Visible() {
  if (!display_.help && BadgeLines(display_).empty()) return false;
  return Letters();
}

BadgePlace SdlOverlay::PlaceOfBadge(const PictureRect& picture) {
  const int pixels = PlaceBadge(picture).fontPixels;
  int widest = 0;
  for (const std::string& line : BadgeLines(display_)) widest = std::max(widest, text_.Size(line, pixels).x);
  return PlaceBadge(picture, widest);
}

SDL_Rect SdlOverlay::BadgeArea(const PictureRect& picture) {
  const BadgePlace place = PlaceOfBadge(picture);
  const int lines = static_cast<int>(BadgeLines(display_).size());
  return SDL_Rect{place.x, place.y, place.width, 3 * place.padding + lines * place.linePitch};
}

SDL_Rect SdlOverlay::HelpArea(const PictureRect& picture) {
  const int margin = std::max(1, picture.height * 3 / 100);
  return SDL_Rect{picture.left + margin, picture.top + margin, picture.width - 2 * margin,
                  picture.height - 2 * margin};
}

SDL_Rect SdlOverlay::Area(const PictureRect& picture) {
  if (!Visible()) return SDL_Rect{0, 0, 0, 0};
  return display_.help ? HelpArea(picture) : BadgeArea(picture);
}

void SdlOverlay::Draw(SDL_Surface* surface, const PictureRect& picture) {
  if (!surface || !Visible() || picture.height <= 0) return;
  if (display_.help)
    DrawHelp(surface, picture);
  else
    DrawBadge(surface, picture);
}

void SdlOverlay::DrawBadge(SDL_Surface* surface, const PictureRect& picture) {
  const BadgePlace place = PlaceOfBadge(picture);
  const SDL_Rect box = BadgeArea(picture);
  Panel(surface, box, std::max(1, place.padding / 2));
  const std::vector<std::string> lines = BadgeLines(display_);
  int y = box.y + place.padding * 3 / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool heading = i == 0 && display_.frozen;
    text_.Draw(surface, box.x + 2 * place.padding, y, lines[i], place.fontPixels, heading ? kHeading : kWords,
               box);
    y += place.linePitch;
  }
}

void SdlOverlay::DrawHelp(SDL_Surface* surface, const PictureRect& picture) {
  const SDL_Rect box = HelpArea(picture);
  const int border = std::max(1, picture.height / 240);
  Panel(surface, box, border);
  const auto guide = KeyGuide();
  const int rows = static_cast<int>(guide.size()) + 2;  // the heading, a blank, the keys
  const int pad = box.h / 40;
  // Letters as large as the rows allow, made smaller where the widest row would not fit.
  int pixels = std::max(1, (box.h - 2 * pad) * 10 / (rows * 13));
  int keysWidth = 0, whereWidth = 0, whatWidth = 0, gap = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    keysWidth = whereWidth = whatWidth = 0;
    for (const KeyGuideEntry& e : guide) {
      keysWidth = std::max(keysWidth, text_.Size(e.keys, pixels).x);
      whereWidth = std::max(whereWidth, text_.Size(e.where, pixels).x);
      whatWidth = std::max(whatWidth, text_.Size(e.what, pixels).x);
    }
    gap = pixels;
    const int needed = keysWidth + whereWidth + whatWidth + 2 * gap + 2 * pad;
    if (needed <= box.w || needed == 0) break;
    pixels = std::max(1, pixels * box.w / needed);
  }
  const int pitch = std::max(1, pixels * 13 / 10);
  const int x = box.x + pad;
  int y = box.y + pad;
  text_.Draw(surface, x, y, kKeyGuideTitle, pixels, kHeading, box);
  y += 2 * pitch;
  for (const KeyGuideEntry& e : guide) {
    text_.Draw(surface, x, y, e.keys, pixels, kHeading, box);
    text_.Draw(surface, x + keysWidth + gap, y, e.where, pixels, kWhere, box);
    text_.Draw(surface, x + keysWidth + whereWidth + 2 * gap, y, e.what, pixels, kWords, box);
    y += pitch;
  }
}
