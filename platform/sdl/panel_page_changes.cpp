#include "platform/sdl/panel_page_changes.h"

#include <algorithm>
#include <compare>
#include <cstdlib>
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

PictureRect Union(const PictureRect& a, const PictureRect& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width),
            bottom = std::max(a.top + a.height, b.top + b.height);
  return PictureRect{left, top, right - left, bottom - top};
}

long long Area(const PictureRect& r) { return static_cast<long long>(r.width) * r.height; }

// The pixels drawn and sent for nothing when two rectangles go as the one that holds both
// (less than none where they overlap).
long long Waste(const PictureRect& a, const PictureRect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

// Two rectangles become one where that draws no more than a few lines of letters' worth of
// pixels for nothing: sending one rectangle costs about as much.
constexpr long long kWastedPixelsForOne = 4096;
// More rectangles than this become fewer, those that waste least first.
constexpr size_t kMostChangedAreas = 16;

// A box of one page and a box of the other in the same colour, the same columns and one edge
// of the two in the same row: the one grew or shrank, and only the rows between their other
// edges differ.
bool GrownBox(const Drawn& a, const Drawn& b, PictureRect& rows) {
  if (a.kind != 0 || b.kind != 0 || a.r != b.r || a.g != b.g || a.b != b.b || a.x != b.x ||
      a.width != b.width)
    return false;
  const int aBottom = a.y + a.height, bBottom = b.y + b.height;
  if (a.y == b.y && aBottom != bBottom) {
    rows = PictureRect{a.x, std::min(aBottom, bBottom), a.width, std::abs(aBottom - bBottom)};
    return true;
  }
  if (aBottom == bBottom && a.y != b.y) {
    rows = PictureRect{a.x, std::min(a.y, b.y), a.width, std::abs(a.y - b.y)};
    return true;
  }
  return false;
}

}  // namespace

PictureRect InkOf(const PanelText& text) {
  const int margin = text.pixels / 6 + 1;
  return PictureRect{text.x - margin, text.y - margin, text.width + 2 * margin, text.height + 2 * margin};
}

std::vector<PictureRect> ChangedAreas(const PanelPage& before, const PanelPage& after) {
  const std::vector<Drawn> old = DrawnOf(before), now = DrawnOf(after);
  std::vector<Drawn> gone, come;
  std::set_difference(old.begin(), old.end(), now.begin(), now.end(), std::back_inserter(gone));
  std::set_difference(now.begin(), now.end(), old.begin(), old.end(), std::back_inserter(come));
  std::vector<PictureRect> parts;
  const auto add = [&](const PictureRect& r) {
    if (r.width > 0 && r.height > 0) parts.push_back(r);
  };
  std::vector<bool> paired(come.size(), false);
  for (const Drawn& g : gone) {
    PictureRect rows;
    bool grown = false;
    for (size_t i = 0; i < come.size() && !grown; ++i)
      if (!paired[i] && GrownBox(g, come[i], rows)) grown = paired[i] = true;
    add(grown ? rows : PictureRect{g.x, g.y, g.width, g.height});
  }
  for (size_t i = 0; i < come.size(); ++i)
    if (!paired[i]) add(PictureRect{come[i].x, come[i].y, come[i].width, come[i].height});
  // Rectangles that waste little as one become one, until none do.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size();) {
        if (Waste(parts[i], parts[j]) > kWastedPixelsForOne) {
          ++j;
          continue;
        }
        parts[i] = Union(parts[i], parts[j]);
        parts.erase(parts.begin() + static_cast<long>(j));
        merged = true;
        j = i + 1;
      }
  }
  // Too many: the pair that wastes least becomes one, until they are few enough.
  while (parts.size() > kMostChangedAreas) {
    size_t best = 0, other = 1;
    long long least = Waste(parts[0], parts[1]);
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        if (const long long waste = Waste(parts[i], parts[j]); waste < least) {
          least = waste;
          best = i;
          other = j;
        }
    parts[best] = Union(parts[best], parts[other]);
    parts.erase(parts.begin() + static_cast<long>(other));
  }
  return parts;
}
