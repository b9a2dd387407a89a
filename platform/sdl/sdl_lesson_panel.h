#pragma once
// The lesson panel in the SDL window, beside the picture (platform/picture/lesson_panel_layout.h),
// laid out by platform/sdl/lesson_panel_page.h and drawn with SDL2_ttf in Debian's DejaVu
// faces, the code in the monospaced one. It keeps the last lesson view and draws it again
// only when it changed or the window was drawn anew. It stands where a surface leaves a
// panel's width beside the picture (full screen on a 16:9 or 16:10 display, a window made
// wider than 4:3) until C shows or hides it; from then on the user's choice holds, and so
// does L's choice of the code's language, C++ or the exam's pseudocode, for the whole run.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture/lesson_panel_layout.h"
#include "platform/ports/lesson_view.h"
#include "platform/sdl/lesson_panel_page.h"

class SdlPanelFonts;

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
  // L: the code in pseudocode, or in C++ again; true for pseudocode.
  bool ToggleListing();
  bool Pseudocode() const { return pseudocode_; }

  // Draws the panel into `layout`'s panel on the surface, with letters of its step, when its
  // view changed since it was last drawn, or always when `again`; true when it drew.
  bool Draw(SDL_Surface* surface, const PanelLayout& layout, bool again);
  // The same into `area`, with the letters of step 0 for a panel of its width.
  bool Draw(SDL_Surface* surface, const PictureRect& area, bool again) {
    return Draw(surface, PanelLayout{{}, area, 0, area.width}, again);
  }

  // The page last drawn, as laid out, and the rectangles of the surface the last drawing
  // changed: only where the page differs from the one before, or the whole panel.
  const PanelPage& Page() const { return page_; }
  const std::vector<SDL_Rect>& Changed() const { return changedRects_; }

 private:
  void DrawArea(SDL_Surface* surface, const PictureRect& area, const PictureRect& part);
  SDL_Surface* Rendered(const PanelText& text);
  // The letters of the page's text `index` already blended over the one colour that lies under
  // all of them, in the surface's own format, to be copied rather than blended again; null
  // where what lies under them is not one colour (another text's letters, a box's edge).
  SDL_Surface* Blended(size_t index, const SDL_Surface* surface);
  // The colour under each text's letters where it is one, once the page and its letters are known.
  void FindPlainUnder(const PictureRect& area);
  // Forgets the letters drawn for texts on none of the last few pages.
  void KeepRenderedOf(const PanelPage& page);

  std::unique_ptr<SdlPanelFonts> fonts_;
  LessonView view_;
  PanelPage page_;
  PictureRect drawnArea_;
  std::vector<SDL_Rect> changedRects_;
  // The texts' letters as SDL2_ttf drew them, by face, size, colour and text: a text the
  // next view keeps is not drawn by SDL2_ttf again.
  // Kept for a few pages after the last that had them: a line of a listing that scrolls,
  // and a count or a sentence that alternates, come back a view or two later.
  struct Kept {
    SDL_Surface* letters;
    uint64_t page;  // the last page that had it
  };
  static constexpr uint64_t kKeptPages = 4;
  std::map<std::string, Kept> rendered_;
  uint64_t pages_ = 0;
  // The same blended over the one colour under them, by that colour (as the surface's format
  // of `blendedFormat_` has it) too; null for letters drawn only once so far.
  std::map<std::pair<std::string, Uint32>, SDL_Surface*> blended_;
  Uint32 blendedFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  // For each text of the page: its letters, and the colour under them where it is one
  // colour.
  std::vector<SDL_Surface*> letters_;
  std::vector<std::optional<PanelColour>> under_;
  bool changed_ = true;
  bool pseudocode_ = false;
  std::optional<bool> chosen_;
};

SdlLessonPanel& TheSdlLessonPanel();
