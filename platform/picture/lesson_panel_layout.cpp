#include "platform/picture/lesson_panel_layout.h"

bool RoomBesidePicture(int surfaceWidth, int surfaceHeight) {
  const PictureRect fitted = FitPicture(surfaceWidth, surfaceHeight);
  return fitted.width > 0 && surfaceWidth - fitted.width >= kMinimumPanelWidth;
}

PanelLayout PlacePictureAndPanel(int surfaceWidth, int surfaceHeight, bool panelWanted) {
  PanelLayout layout{FitPicture(surfaceWidth, surfaceHeight), {}};
  if (!panelWanted || surfaceWidth - kMinimumPanelWidth < kMinimumPictureBesidePanel) return layout;
  PictureRect picture = layout.picture;
  if (!RoomBesidePicture(surfaceWidth, surfaceHeight)) {
    picture = FitPicture(surfaceWidth - kMinimumPanelWidth, surfaceHeight);
    if (picture.width == 0) return layout;
  }
  picture.left = 0;
  layout.picture = picture;
  layout.panel = PictureRect{picture.width, 0, surfaceWidth - picture.width, surfaceHeight};
  return layout;
}
