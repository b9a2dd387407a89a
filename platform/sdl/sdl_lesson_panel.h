#pragma once
// The lesson panel in the SDL window, beside the picture (platform/lesson_panel_layout.h),
// its texts drawn with SDL2_ttf in Debian's DejaVu faces, the code in the monospaced one. It
// keeps the last lesson view and draws it again only when it changed or the window was
// drawn anew. Shown and hidden by C (the console core's control); hidden until then.

#include <SDL.h>

#include <memory>

#include "platform/lesson_panel_layout.h"
#include "platform/lesson_view.h"

class SdlLessonPanel final : public LessonDisplay {
 public:
  SdlLessonPanel();
  ~SdlLessonPanel() override;
  SdlLessonPanel(const SdlLessonPanel&) = delete;
  SdlLessonPanel& operator=(const SdlLessonPanel&) = delete;

  void Show(const LessonView& view) override;
  void Toggle() { wanted_ = !wanted_; }
  bool Wanted() const { return wanted_; }

  // Draws the panel into `area` of the surface when its view changed since it was last
  // drawn, or always when `again`; true when it drew.
  bool Draw(SDL_Surface* surface, const PictureRect& area, bool again);

 private:
  class Faces;
  std::unique_ptr<Faces> faces_;
  LessonView view_;
  bool changed_ = true;
  bool wanted_ = false;
};

SdlLessonPanel& TheSdlLessonPanel();
