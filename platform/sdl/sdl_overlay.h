#pragma once
// What the window draws over the picture, on its own surface after the picture: the badge
// (platform/picture/on_screen_display.h) and the help screen that lists every key
// (platform/keys/key_guide.h), with SdlText. Never in the framebuffer.

#include <SDL.h>

#include <string>
#include <vector>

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
  // An exercise's box over the bottom of the picture and its markers under the bars.
  void DrawExercise(SDL_Surface* surface, const PictureRect& picture);
  // The box's lines wrapped between words to its width, with their letters' size.
  std::vector<std::string> ExerciseRows(const PictureRect& picture, int& pixels);
  SDL_Rect ExerciseBoxArea(const PictureRect& picture);
  SDL_Rect MarkersArea(const PictureRect& picture) const;
  bool HasMarkers() const;
  // The badge's place, wide enough for its widest line.
  BadgePlace PlaceOfBadge(const PictureRect& picture);
  SDL_Rect BadgeArea(const PictureRect& picture);
  static SDL_Rect HelpArea(const PictureRect& picture);

  OnScreenDisplay display_;
  // Of the exercise box's rows, those of the earlier answer, as ExerciseRows last wrapped them.
  int earlierRows_ = 0;
  SdlText text_;
  bool looked_ = false;
};
