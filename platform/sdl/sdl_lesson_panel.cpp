#include "platform/sdl/sdl_lesson_panel.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/font_file.h"

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kGrey{190, 190, 190, 255};
constexpr SDL_Color kDimGrey{150, 150, 150, 255};
constexpr SDL_Color kYellow{255, 255, 85, 255};
constexpr SDL_Color kCyan{85, 255, 255, 255};
constexpr SDL_Color kGreen{0, 170, 0, 255};

constexpr std::array<std::string_view, 6> kKeysBetweenLessons = {
    "Săgeți, Enter: aleg și pornesc o metodă",
    "Spațiu sau Pauză: opresc animația; apoi câte o mutare",
    "+ și −: mai repede, mai încet",
    "Esc: înapoi la meniu",
    "M: muzica",
    "C: panoul acesta",
};

Uint32 Colour(const SDL_Surface* surface, SDL_Color c) { return SDL_MapRGB(surface->format, c.r, c.g, c.b); }

void Fill(SDL_Surface* surface, int x, int y, int w, int h, SDL_Color c) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(surface, &rect, Colour(surface, c));
}

}  // namespace

// The faces at the sizes one panel width asks for, opened again only for another width;
// their files are read once, at the first width.
class SdlLessonPanel::Faces {
 public:
  ~Faces() { Close(); }

  bool Fit(int panelWidth, int codeColumns) {
    const int code = std::clamp((panelWidth - 40) * 100 / (61 * std::max(codeColumns, 24)), 10, 22);
    if (code == codeSize_ && ready_) return true;
    Close();
    codeSize_ = code;
    if (!read_) {
      read_ = true;
      monoFile_ = FontFile::Named("DejaVuSansMono.ttf");
      sansFile_ = FontFile::Named("DejaVuSans.ttf");
      boldFile_ = FontFile::Named("DejaVuSans-Bold.ttf");
    }
    const int text = std::min(code + 2, 24);
    mono = monoFile_.Open(code);
    sans = sansFile_.Open(text);
    small = sansFile_.Open(std::max(10, text - 3));
    bold = boldFile_.Open(text + 2);
    ready_ = mono && sans && small && bold;
    return ready_;
  }

  TTF_Font* mono = nullptr;
  TTF_Font* sans = nullptr;
  TTF_Font* small = nullptr;
  TTF_Font* bold = nullptr;

 private:
  void Close() {
    for (TTF_Font** font : {&mono, &sans, &small, &bold}) {
      if (*font) TTF_CloseFont(*font);
      *font = nullptr;
    }
    ready_ = false;
  }
  bool read_ = false;
  FontFile monoFile_;
  FontFile sansFile_;
  FontFile boldFile_;
  int codeSize_ = 0;
  bool ready_ = false;
};

namespace {

// Writes texts down the panel, each below the last, never outside the panel's area.
class PanelWriter {
 public:
  PanelWriter(SDL_Surface* surface, const PictureRect& area)
      : surface_(surface), left_(area.left + 14), right_(area.left + area.width - 14), y_(area.top + 12) {}

  int Width() const { return right_ - left_; }
  int Left() const { return left_; }
  int Y() const { return y_; }
  void Skip(int pixels) { y_ += pixels; }

  // One line at x; returns its width.
  int Put(TTF_Font* font, std::string_view text, SDL_Color colour, int x) {
    if (text.empty()) return 0;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), colour);
    if (!rendered) return 0;
    SDL_Rect at{x, y_, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, surface_, &at);
    const int width = rendered->w;
    SDL_FreeSurface(rendered);
    return width;
  }

  void Line(TTF_Font* font, std::string_view text, SDL_Color colour) {
    Put(font, text, colour, left_);
    y_ += TTF_FontLineSkip(font);
  }

  // Words laid out over as many lines as the width needs.
  void Paragraph(TTF_Font* font, std::string_view text, SDL_Color colour) {
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = std::min(text.find(' ', at), text.size());
      const std::string word(text.substr(at, end - at));
      const std::string longer = line.empty() ? word : line + " " + word;
      int w = 0;
      TTF_SizeUTF8(font, longer.c_str(), &w, nullptr);
      if (w > Width() && !line.empty()) {
        Line(font, line, colour);
        line = word;
      } else {
        line = longer;
      }
      at = end + 1;
    }
    if (!line.empty()) Line(font, line, colour);
  }

 private:
  SDL_Surface* surface_;
  int left_, right_, y_;
};

void DrawCode(SDL_Surface* surface, PanelWriter& out, TTF_Font* mono, const LessonView& view) {
  const int skip = TTF_FontLineSkip(mono);
  const int top = out.Y();
  Fill(surface, out.Left(), top, out.Width(), skip * static_cast<int>(view.listing.size()) + 8,
       SDL_Color{10, 10, 20, 255});
  out.Skip(4);
  for (size_t i = 0; i < view.listing.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const bool running = number >= view.runningLine && number <= view.runningLast && view.runningLine > 0;
    if (running) Fill(surface, out.Left(), out.Y(), out.Width(), skip, SDL_Color{0, 0, 170, 255});
    out.Put(mono, view.listing[i], running ? kYellow : kGrey, out.Left() + 6);
    out.Skip(skip);
  }
  out.Skip(10);
}

void DrawVector(SDL_Surface* surface, PanelWriter& out, TTF_Font* mono, const LessonView& view) {
  const int skip = TTF_FontLineSkip(mono);
  int cellWidth = 0;
  TTF_SizeUTF8(mono, "99", &cellWidth, nullptr);
  cellWidth += 12;
  int x = out.Left();
  for (size_t i = 0; i < view.values.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    if (x + cellWidth > out.Left() + out.Width()) {
      x = out.Left();
      out.Skip(skip + 8);
    }
    const bool inPlay = p == view.first || p == view.second;
    const bool marked = view.markedFirst > 0 && p >= view.markedFirst && p <= view.markedLast;
    const SDL_Color border = inPlay ? kYellow : marked ? kGreen : SDL_Color{85, 85, 85, 255};
    Fill(surface, x, out.Y(), cellWidth, skip + 4, border);
    Fill(surface, x + 1, out.Y() + 1, cellWidth - 2, skip + 2,
         marked ? SDL_Color{0, 51, 0, 255} : SDL_Color{0, 0, 0, 255});
    const std::string value = std::to_string(view.values[i]);
    int w = 0;
    TTF_SizeUTF8(mono, value.c_str(), &w, nullptr);
    out.Skip(2);
    out.Put(mono, value, inPlay ? kYellow : kWhite, x + (cellWidth - w) / 2);
    out.Skip(-2);
    x += cellWidth + 4;
  }
  out.Skip(skip + 10);
}

}  // namespace

SdlLessonPanel::SdlLessonPanel() : faces_(std::make_unique<Faces>()) {}
SdlLessonPanel::~SdlLessonPanel() = default;

void SdlLessonPanel::Show(const LessonView& view) {
  if (view == view_) return;
  view_ = view;
  changed_ = true;
}

bool SdlLessonPanel::Draw(SDL_Surface* surface, const PictureRect& area, bool again) {
  if (!surface || area.width <= 0 || area.height <= 0 || !(changed_ || again)) return false;
  changed_ = false;
  SDL_Rect clip{area.left, area.top, area.width, area.height};
  SDL_SetClipRect(surface, &clip);
  Fill(surface, area.left, area.top, area.width, area.height, SDL_Color{0, 0, 0, 255});
  Fill(surface, area.left, area.top, 1, area.height, SDL_Color{51, 51, 51, 255});
  size_t columns = 0;
  for (const std::string& line : view_.listing) columns = std::max(columns, line.size());
  // Without its fonts the panel stays black: the picture beside it is all that matters.
  if (faces_->Fit(area.width, static_cast<int>(columns))) {
    PanelWriter out(surface, area);
    if (view_.preview) {
      out.Line(faces_->bold, view_.title, kWhite);
      out.Skip(4);
      DrawCode(surface, out, faces_->mono, view_);
      for (const std::string& line : view_.cost) out.Paragraph(faces_->small, line, kGrey);
      out.Skip(8);
      out.Paragraph(faces_->sans, "Enter: pornesc demonstrația", kDimGrey);
    } else if (!view_.active) {
      out.Line(faces_->bold, "Lecția", kWhite);
      out.Skip(6);
      for (std::string_view keys : kKeysBetweenLessons) out.Paragraph(faces_->sans, keys, kGrey);
    } else {
      out.Line(faces_->bold, view_.title, kWhite);
      out.Skip(4);
      DrawCode(surface, out, faces_->mono, view_);
      // No-break spaces inside "i = 1", so that a line breaks only between two variables.
      std::string variables;
      for (const auto& [name, value] : view_.variables)
        variables += (variables.empty() ? "" : "   ") + name + "\u00a0=\u00a0" + std::to_string(value);
      out.Paragraph(faces_->mono, variables, kCyan);
      out.Skip(6);
      DrawVector(surface, out, faces_->mono, view_);
      out.Line(faces_->sans, view_.counts, kWhite);
      if (!view_.replayStep.empty()) out.Line(faces_->sans, view_.replayStep, kDimGrey);
      out.Skip(4);
      out.Paragraph(faces_->sans, view_.sentence, kYellow);
      if (view_.finished) {
        out.Skip(8);
        for (const std::string& line : view_.cost) out.Paragraph(faces_->small, line, kGrey);
      }
    }
  }
  SDL_SetClipRect(surface, nullptr);
  return true;
}

SdlLessonPanel& TheSdlLessonPanel() {
  static SdlLessonPanel panel;
  return panel;
}
