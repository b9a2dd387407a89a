/*
 * Works out where the badge, the exercise box with its markers and the help screen lie over the
 * picture, and paints them with SDL fills and SdlText. Show leaves a display behind; Area and Draw
 * then read it and take their boxes from the same helpers, so a change to a helper moves both the
 * box reported and the box painted. While help is up it replaces all the rest. Sizes follow the
 * picture's height, and the font is opened only once there is something to show.
 */
#include "platform/sdl/sdl_overlay.h"

#include <algorithm>
#include <cmath>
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
  // The blue goes over the grey, so what is left uncovered at the edges is the border.
  SDL_Rect inner{box.x + border, box.y + border, box.w - 2 * border, box.h - 2 * border};
  Fill(surface, inner, 16, 16, 72);
}

}  // namespace

// The font is looked for on the first call alone; one that fails to open is not tried again at
// each drawing.
bool SdlOverlay::Letters() {
  if (!looked_) {
    looked_ = true;
    text_.Open(OverlayFont());
  }
  return text_.Usable();
}

bool SdlOverlay::Visible() {
  if (!display_.help && BadgeLines(display_).empty() && display_.exercise.lines.empty() && !HasMarkers())
    return false;
  return Letters();
}

bool SdlOverlay::HasMarkers() const {
  const ExerciseDisplay& e = display_.exercise;
  return e.marker != 0 || !e.picked.empty() || !e.answer.empty();
}

// The width needs the letters' size and the place needs the width, so PlaceBadge is asked twice:
// first for the font size, then, with the lines measured at that size, for a badge that holds the
// widest.
BadgePlace SdlOverlay::PlaceOfBadge(const PictureRect& picture) {
  const int pixels = PlaceBadge(picture).fontPixels;
  int widest = 0;
  for (const std::string& line : BadgeLines(display_)) widest = std::max(widest, text_.Size(line, pixels).x);
  return PlaceBadge(picture, widest);
}

// The three paddings of height are shared evenly above and below the lines, as DrawBadge starts
// one and a half down. With padding 4, pitch 20 and two lines the box is 12 + 40 = 52 high.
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
  if (display_.help) return HelpArea(picture);
  SDL_Rect area{0, 0, 0, 0};
  auto add = [&](const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    // The first box is taken as it stands, so the empty start at 0, 0 does not pull the union to
    // the surface's corner.
    if (area.w <= 0) {
      area = box;
      return;
    }
    SDL_Rect both;
    SDL_UnionRect(&area, &box, &both);
    area = both;
  };
  if (!BadgeLines(display_).empty()) add(BadgeArea(picture));
  if (!display_.exercise.lines.empty() || !display_.exercise.earlier.empty()) add(ExerciseBoxArea(picture));
  if (HasMarkers()) add(MarkersArea(picture));
  return area;
}

void SdlOverlay::Draw(SDL_Surface* surface, const PictureRect& picture) {
  if (!surface || !Visible() || picture.height <= 0) return;
  if (display_.help) {
    DrawHelp(surface, picture);
    return;
  }
  if (!BadgeLines(display_).empty()) DrawBadge(surface, picture);
  DrawExercise(surface, picture);
}

namespace {

// A length of the picture's 640 by 480 pixels on the surface.
int Scaled(const PictureRect& picture, int length) {
  // Widths are scaled by the height too, which keeps shapes in proportion. At a height of 1080 a
  // length of 8 becomes 18; at 200 a length of 1 rounds to 0, which is why callers keep thin lines
  // at 1 or more.
  return static_cast<int>(std::lround(length * picture.height / 480.0));
}

constexpr SDL_Color kRight{85, 255, 85, 255};
constexpr SDL_Color kWrong{255, 85, 85, 255};
constexpr SDL_Color kEarlier{170, 170, 170, 255};

}  // namespace

// Sets `pixels` for the caller and earlierRows_ for DrawExercise, besides returning the rows.
// Lines are filled word by word, and a word too wide for the box gets a row of its own, unbroken.
std::vector<std::string> SdlOverlay::ExerciseRows(const PictureRect& picture, int& pixels) {
  pixels = PlaceBadge(picture).fontPixels;
  // The box stands 8 in from each side of the picture and its text 6 in from the box: 640 - 16 -
  // 12 = 612 at 640 by 480.
  const int width = picture.width - 2 * Scaled(picture, 8) - 2 * Scaled(picture, 6);
  std::vector<std::string> rows;
  earlierRows_ = 0;
  std::vector<std::string> lines = display_.exercise.earlier;
  lines.insert(lines.end(), display_.exercise.lines.begin(), display_.exercise.lines.end());
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    // At the first line of the present exercise, the rows so far are exactly the earlier answer's,
    // wrapped ones included.
    if (index == display_.exercise.earlier.size()) earlierRows_ = static_cast<int>(rows.size());
    std::string row;
    size_t at = 0;
    // Running up to and including the line's size lets an empty line through once, so it still
    // yields an empty row.
    while (at <= line.size()) {
      size_t blank = line.find(' ', at);
      if (blank == std::string::npos) blank = line.size();
      const std::string word = line.substr(at, blank - at);
      const std::string longer = row.empty() ? word : row + " " + word;
      if (!row.empty() && text_.Size(longer, pixels).x > width) {
        rows.push_back(row);
        row = word;
      } else {
        row = longer;
      }
      at = blank + 1;
    }
    rows.push_back(row);
  }
  return rows;
}

// The box grows upwards from the picture's bottom margin. At a height of 480, three rows of 16
// pixel letters have a pitch of 20, so the box is 60 + 12 = 72 high and starts at 400.
SDL_Rect SdlOverlay::ExerciseBoxArea(const PictureRect& picture) {
  int pixels = 0;
  const int rows = static_cast<int>(ExerciseRows(picture, pixels).size());
  const int pitch = pixels * 13 / 10;
  const int margin = Scaled(picture, 8);
  const int height = rows * pitch + 2 * Scaled(picture, 6);
  return SDL_Rect{picture.left + margin, picture.top + picture.height - margin - height,
                  picture.width - 2 * margin, height};
}

// Must enclose all that DrawExercise paints outside the box. Frames for positions 1 to 11 span 73
// to 597, inside 70 to 610, and arrow and picked bars end at 241, inside 242.
SDL_Rect SdlOverlay::MarkersArea(const PictureRect& picture) const {
  // From above the tallest lifted bar down to the markers under the labels, over every bar.
  return SDL_Rect{picture.left + Scaled(picture, 70), picture.top, Scaled(picture, 540),
                  Scaled(picture, 242)};
}

void SdlOverlay::DrawExercise(SDL_Surface* surface, const PictureRect& picture) {
  const ExerciseDisplay& e = display_.exercise;
  // The middle of a bar's column; positions count from 1, as a marker of 0 means none, so the
  // first lies at 85.
  auto column = [&](int position) { return picture.left + Scaled(picture, 50 * position + 35); };
  // The right answer framed from the top of the lane down to its label.
  for (const int position : e.answer) {
    const int thick = std::max(1, Scaled(picture, 2));
    const SDL_Rect frame{column(position) - Scaled(picture, 12), picture.top + Scaled(picture, 2),
                         Scaled(picture, 24), Scaled(picture, 224)};
    Fill(surface, SDL_Rect{frame.x, frame.y, frame.w, thick}, kRight.r, kRight.g, kRight.b);
    Fill(surface, SDL_Rect{frame.x, frame.y + frame.h - thick, frame.w, thick}, kRight.r, kRight.g, kRight.b);
    Fill(surface, SDL_Rect{frame.x, frame.y, thick, frame.h}, kRight.r, kRight.g, kRight.b);
    Fill(surface, SDL_Rect{frame.x + frame.w - thick, frame.y, thick, frame.h}, kRight.r, kRight.g, kRight.b);
  }
  // Under the labels: a cyan bar under each bar picked, the yellow arrow under the marker's.
  for (const int position : e.picked) {
    Fill(surface,
         SDL_Rect{column(position) - Scaled(picture, 8), picture.top + Scaled(picture, 238),
                  Scaled(picture, 16), std::max(1, Scaled(picture, 3))},
         85, 255, 255);
  }
  if (e.marker != 0) {
    const int tip = picture.top + Scaled(picture, 233);
    const int rows = Scaled(picture, 8);
    for (int row = 0; row < rows; ++row) {
      // Each row is wider than the one above and odd in width, so the tip stays centred. At a
      // height of 480 the arrow grows from 1 pixel to 13 over eight rows.
      const int half = row * Scaled(picture, 7) / std::max(rows, 1);
      Fill(surface, SDL_Rect{column(e.marker) - half, tip + row, 2 * half + 1, 1}, kHeading.r, kHeading.g,
           kHeading.b);
    }
  }
  if (e.lines.empty() && e.earlier.empty()) return;
  int pixels = 0;
  const std::vector<std::string> rows = ExerciseRows(picture, pixels);
  const SDL_Rect box = ExerciseBoxArea(picture);
  Panel(surface, box, std::max(1, Scaled(picture, 1)));
  const int pitch = pixels * 13 / 10;
  int y = box.y + Scaled(picture, 6);
  // Read only after ExerciseRows has run for this picture, since that call sets it.
  const size_t heading = static_cast<size_t>(earlierRows_);
  for (size_t i = 0; i < rows.size(); ++i) {
    // The earlier answer's rows dimmed, its heading red; then the box's own heading.
    SDL_Color colour = i < heading ? kEarlier : kWords;
    if (i == 0 && heading > 0) colour = kWrong;
    // Comes last so that it overrides the colours above. With two earlier rows, row 0 is red, row
    // 1 grey, row 2 the heading and the rest white. A lone line counts as right unless it is a
    // summary or wrong.
    if (i == heading)
      colour = e.summary ? kHeading : e.wrong ? kWrong : e.lines.size() == 1 ? kRight : kHeading;
    text_.Draw(surface, box.x + Scaled(picture, 6), y, rows[i], pixels, colour, box);
    y += pitch;
  }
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
  // The second pass measures the columns again at the reduced size, so they are placed by the
  // letters really drawn. With 15 pixel letters, a box 612 wide and 700 needed, the size drops to
  // 13.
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
  // Skips the heading and the blank row, the two that `rows` counts beyond the keys.
  y += 2 * pitch;
  for (const KeyGuideEntry& e : guide) {
    text_.Draw(surface, x, y, e.keys, pixels, kHeading, box);
    text_.Draw(surface, x + keysWidth + gap, y, e.where, pixels, kWhere, box);
    text_.Draw(surface, x + keysWidth + whereWidth + 2 * gap, y, e.what, pixels, kWords, box);
    y += pitch;
  }
}
