#pragma once
// The lesson panel's letters: Debian's DejaVu faces opened with SDL2_ttf at every size the
// panel asks for, each size once, and what the layout measures with them
// (platform/sdl/lesson_panel_page.h). A face that cannot be opened measures nothing and
// draws nothing.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/sdl/lesson_panel_page.h"

class SdlPanelFonts final : public PanelMeasure {
 public:
  SdlPanelFonts() = default;
  ~SdlPanelFonts() override;
  SdlPanelFonts(const SdlPanelFonts&) = delete;
  SdlPanelFonts& operator=(const SdlPanelFonts&) = delete;

  // Whether the three faces open at all.
  bool Usable();
  // The face at `pixels`; null when it cannot be opened.
  TTF_Font* Font(PanelFace face, int pixels);

  int Width(PanelFace face, int pixels, std::string_view text) override;
  int Height(PanelFace face, int pixels) override;
  int LineSkip(PanelFace face, int pixels) override;

 private:
  std::map<std::pair<PanelFace, int>, TTF_Font*> fonts_;
  // Widths measured before: a panel is laid out several times over for each view, and its
  // words come back from one view to the next.
  std::unordered_map<std::string, int> widths_;
  bool looked_ = false;
  bool usable_ = false;
  bool ttfStarted_ = false;
};
