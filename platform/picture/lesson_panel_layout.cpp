/*
 * Splits a surface between picture and panel, starting from the picture fitted alone and shrinking
 * it only when the black beside it is too narrow.
 */
#include "platform/picture/lesson_panel_layout.h"

#include <algorithm>

bool RoomBesidePicture(int surfaceWidth, int surfaceHeight) {
  const PictureRect fitted = FitPicture(surfaceWidth, surfaceHeight);
  return fitted.width > 0 && surfaceWidth - fitted.width >= kMinimumPanelWidth;
}

PanelLayout PlacePictureAndPanel(int surfaceWidth, int surfaceHeight, bool panelWanted) {
  PanelLayout layout{FitPicture(surfaceWidth, surfaceHeight), {}};
  // Below 280 + 160 = 440 pixels of width the picture stays alone.
  if (!panelWanted || surfaceWidth - kMinimumPanelWidth < kMinimumPictureBesidePanel) return layout;
  PictureRect picture = layout.picture;
  if (!RoomBesidePicture(surfaceWidth, surfaceHeight)) {
    // A 1024 by 768 surface has no black at the side: the picture is fitted into 744 by 768,
    // becomes 744 by 558, and the panel gets the remaining 280.
    picture = FitPicture(surfaceWidth - kMinimumPanelWidth, surfaceHeight);
    if (picture.width == 0) return layout;
  }
  picture.left = 0;
  layout.picture = picture;
  layout.panel = PictureRect{picture.width, 0, surfaceWidth - picture.width, surfaceHeight};
  return layout;
}

WindowPlan OpenedWindowWithPanel(const DisplayArea& display) {
  const WindowPlan alone = OpenedWindow(display);
  const int room = display.usableWidth - kWindowFrameWidth - alone.width;
  // For a picture 960 high the panel wants 480; with room for 300 it gets 300, and with room for
  // 270 the next line gives it up.
  const int panelWidth = std::min(room, std::max(kMinimumPanelWidth, alone.height / 2));
  if (panelWidth < kMinimumPanelWidth) return alone;
  const int width = alone.width + panelWidth;
  return WindowPlan{width, alone.height, PlacePictureAndPanel(width, alone.height, true).picture};
}
