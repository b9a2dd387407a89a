#pragma once
// Shows the framebuffer in the SDL window's own surface, as large as it fits (PictureScaler),
// sent with shared memory: a 3D renderer would only copy the same pixels again, at a far
// higher cost where it runs in software. Only the box that changed is converted and sent,
// so a step of an animation costs a few lines, not a whole frame.

#include <SDL.h>

#include <string>

#include "platform/console/console_backend.h"
#include "platform/picture/lesson_panel_layout.h"
#include "platform/picture/picture_scaler.h"
#include "platform/sdl/sdl_lesson_panel.h"
#include "platform/sdl/sdl_overlay.h"

class SdlWindowPresenter final : public ScreenPresenter {
 public:
  void SetWindow(SDL_Window* window);
  // The lesson panel drawn beside the picture while it is wanted.
  void SetLessonPanel(SdlLessonPanel* panel) { panel_ = panel; }
  void ToggleLessonPanel() override;
  std::string SetLessonPanelText(int step) override;
  std::string ToggleLessonListing() override;
  // The part of the window's surface it shows, as it stands, as an RGB PNG.
  std::string SaveShownScreen(const std::string& name) override;
  bool Present(const ScreenBox& box, bool wholeScreen) override;
  void ToggleFullScreen() override;
  // The title the window was opened with, then " - " and the status.
  void ShowStatus(const std::string& status) override;
  // Drawn over the picture at once, and again whenever the picture under it changes.
  void ShowDisplay(const OnScreenDisplay& display) override;
  // The point of the picture's own 640 by 480 at the window's point (windowX, windowY);
  // false where the picture is not there.
  bool PicturePoint(int windowX, int windowY, int& x, int& y) const;

 private:
  SDL_Window* window_ = nullptr;
  SdlLessonPanel* panel_ = nullptr;
  PictureScaler scaler_;
  PanelLayout layout_;
  int panelTextStep_ = 0;
  // The part of the surface the window showed when it was last laid out.
  int shownPartWidth_ = 0, shownPartHeight_ = 0;
  SdlOverlay overlay_;
  // What the last showing drew on; a surface of another size is drawn again whole.
  int shownWidth_ = -1, shownHeight_ = -1;
  // The window's size before it went to full screen.
  int windowedWidth_ = 0, windowedHeight_ = 0;
  std::string baseTitle_;
  std::string status_;
};
