#pragma once
// The lesson panel in the SDL window, beside the picture (platform/picture/lesson_panel_layout.h),
// its texts drawn with SDL2_ttf in Debian's DejaVu faces, the code in the monospaced one. It
// keeps the last lesson view and draws it again only when it changed or the window was
// drawn anew. It stands where a surface leaves a panel's width beside the picture (full
// screen on a 16:9 or 16:10 display, a window made wider than 4:3) until C shows or hides
// it; from then on the user's choice holds.

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/picture/lesson_panel_layout.h"
#include "platform/ports/lesson_view.h"

class SdlLessonPanel final : public LessonDisplay {
 public:
  SdlLessonPanel();
  ~SdlLessonPanel() override;
  SdlLessonPanel(const SdlLessonPanel&) = delete;
  SdlLessonPanel& operator=(const SdlLessonPanel&) = delete;

  void Show(const LessonView& view) override;
  // C, with the panel `shownNow` or not.
  void Toggle(bool shownNow) { chosen_ = !shownNow; }
  // Whether the panel is wanted on a surface that has room beside the picture or not.
  bool Wanted(bool roomBeside) const { return chosen_.value_or(roomBeside); }

  // Draws the panel into `area` of the surface when its view changed since it was last
  // drawn, or always when `again`; true when it drew.
  bool Draw(SDL_Surface* surface, const PictureRect& area, bool again);

 private:
  class Faces;
  std::unique_ptr<Faces> faces_;
  LessonView view_;
  bool changed_ = true;
  std::optional<bool> chosen_;
};

SdlLessonPanel& TheSdlLessonPanel();
