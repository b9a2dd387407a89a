#pragma once
// Shows the framebuffer in the page's canvas, 640 by 480 of its own pixels (the page's
// style scales it). Only the box that changed is converted and put, so a step of an
// animation costs a few lines, not a whole frame.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console_backend.h"

class CanvasPresenter final : public ScreenPresenter {
 public:
  CanvasPresenter();
  bool Present(const ScreenBox& box, bool wholeScreen) override;
  // The page itself answers Alt+Enter and F11: the Fullscreen API takes a request only
  // from inside the key's own event handler.
  void ToggleFullScreen() override {}
  // What is in force (frozen, the pace, the music off) goes into the page's title.
  void ShowStatus(const std::string& status) override;
  // The badge and the help go to the page (page/badge.js), which draws them in HTML over
  // the canvas, and so does an exercise's box and markers (page/exercise.js), where changed.
  void ShowDisplay(const OnScreenDisplay& display) override;
  // Print Screen (F10 in an animation): the page downloads the picture as a PNG.
  std::string SaveShownScreen(const std::string& name) override;

 private:
  // The canvas's pixels, four bytes each (red, green, blue, opaque), as ImageData takes
  // them; sized once, so that the page's ImageData over them stays valid.
  std::vector<uint8_t> rgba_;
  ExerciseDisplay shownExercise_;
};
