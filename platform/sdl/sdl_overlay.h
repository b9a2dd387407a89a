#pragma once
// What the window draws over the picture, on its own surface after the picture: the badge
// (platform/picture/on_screen_display.h) and the help screen that lists every key
// (platform/keys/key_guide.h), with SdlText. Never in the framebuffer.

#include <SDL.h>

#include "platform/picture/on_screen_display.h"
#include "platform/picture/picture_layout.h"
#include "platform/sdl/sdl_text.h"

class SdlOverlay {
 public:
  void Show(const OnScreenDisplay& display) { display_ = display; }
  // Anything to draw (and letters to draw it with).
  bool Visible();
  // The box it covers on a surface where the picture lies at `picture`; empty when none.
  SDL_Rect Area(const PictureRect& picture);
  // Draws it; the picture under it is already there.
  void Draw(SDL_Surface* surface, const PictureRect& picture);

 private:
  bool Letters();
  void DrawBadge(SDL_Surface* surface, const PictureRect& picture);
  void DrawHelp(SDL_Surface* surface, const PictureRect& picture);
  // The badge's place, wide enough for its widest line.
  BadgePlace PlaceOfBadge(const PictureRect& picture);
  SDL_Rect BadgeArea(const PictureRect& picture);
  static SDL_Rect HelpArea(const PictureRect& picture);

  OnScreenDisplay display_;
  SdlText text_;
  bool looked_ = false;
};
