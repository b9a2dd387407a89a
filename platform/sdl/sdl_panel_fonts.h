#pragma once
// The lesson panel's letters: Debian's DejaVu faces, each read once through the window's
// one font lookup (platform/sdl/font_file.h) and opened with SDL2_ttf at the sizes the panel
// asks for, a few kept open at once, and what the layout measures with them
// (platform/sdl/lesson_panel_page.h). A face that cannot be read measures nothing and draws
// nothing.

#include <SDL_ttf.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_file.h"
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

  // The sizes kept open at once: a view uses four, and a window resized by hand, or the
  // text's steps, ask for new ones at every turn.
  static constexpr size_t kKeptSizes = 12;
  size_t OpenSizes() const { return fonts_.size(); }

 private:
  struct Sized {
    PanelFace face;
    int pixels;
    TTF_Font* font;
    uint64_t lastUse;
  };
  std::array<FontFile, 3> files_;  // by PanelFace
  std::vector<Sized> fonts_;
  uint64_t uses_ = 0;
  // Widths measured before, by face and size, then text: a panel is laid out several times
  // over for each view, and its words come back from one view to the next. Looked up by the
  // text as it stands, with no copy made of it.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::map<std::pair<PanelFace, int>, std::unordered_map<std::string, int, TextHash, std::equal_to<>>>
      widths_;
  size_t widthsKept_ = 0;
  bool looked_ = false;
  bool usable_ = false;
};
