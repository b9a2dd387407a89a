#include "platform/sdl/panel_page_changes.h"

#include <algorithm>
#include <compare>
#include <iterator>
#include <string>

namespace {

// A text or a box as it shows: where, in which letters and colour.
struct Drawn {
  int kind;  // 0 for a box, 1 for a text
  int x, y, width, height;
  uint8_t r, g, b;
  PanelFace face;
  int pixels;
  std::string text;
  friend auto operator<=>(const Drawn&, const Drawn&) = default;
};

std::vector<Drawn> DrawnOf(const PanelPage& page) {
  std::vector<Drawn> drawn;
  for (const PanelBox& b : page.boxes)
    drawn.push_back(
        {0, b.x, b.y, b.width, b.height, b.colour.r, b.colour.g, b.colour.b, PanelFace::Sans, 0, {}});
  for (const PanelText& t : page.texts) {
    const PictureRect ink = InkOf(t);
    drawn.push_back({1, ink.left, ink.top, ink.width, ink.height, t.colour.r, t.colour.g, t.colour.b, t.face,
                     t.pixels, t.text});
  }
  std::sort(drawn.begin(), drawn.end());
  return drawn;
}

bool Touch(const PictureRect& a, const PictureRect& b) {
  return a.left <= b.left + b.width && b.left <= a.left + a.width && a.top <= b.top + b.height &&
         b.top <= a.top + a.height;
}

PictureRect Union(const PictureRect& a, const PictureRect& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width),
            bottom = std::max(a.top + a.height, b.top + b.height);
  return PictureRect{left, top, right - left, bottom - top};
}

// More rectangles than this are sent as the one that holds them all.
constexpr size_t kMostChangedAreas = 16;

}  // namespace

PictureRect InkOf(const PanelText& text) {
  const int margin = text.pixels / 6 + 1;
  return PictureRect{text.x - margin, text.y - margin, text.width + 2 * margin, text.height + 2 * margin};
}

std::vector<PictureRect> ChangedAreas(const PanelPage& before, const PanelPage& after) {
  const std::vector<Drawn> old = DrawnOf(before), now = DrawnOf(after);
  std::vector<Drawn> differing;
  std::set_symmetric_difference(old.begin(), old.end(), now.begin(), now.end(),
                                std::back_inserter(differing));
  std::vector<PictureRect> parts;
  for (const Drawn& d : differing)
    if (d.width > 0 && d.height > 0) parts.push_back(PictureRect{d.x, d.y, d.width, d.height});
  // Rectangles that touch become one, until none touch.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < parts.size() && !merged; ++i)
      for (size_t j = i + 1; j < parts.size() && !merged; ++j)
        if (Touch(parts[i], parts[j])) {
          parts[i] = Union(parts[i], parts[j]);
          parts.erase(parts.begin() + static_cast<long>(j));
          merged = true;
        }
  }
  if (parts.size() > kMostChangedAreas) {
    PictureRect all = parts.front();
    for (const PictureRect& part : parts) all = Union(all, part);
    parts = {all};
  }
  return parts;
}
