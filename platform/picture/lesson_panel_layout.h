#pragma once
// Where the picture and the lesson panel go on a window's surface. Without the panel the
// picture lies as it always does (picture_layout.h). With it, the picture stands at the
// left as large as fits and the panel takes the width at its right: all the black a wide
// screen leaves beside a 4:3 picture, or, where that is less than a panel needs, the
// picture gives up the width the panel needs.

#include "platform/picture/picture_layout.h"

// The narrowest panel that holds a listing, and the narrowest picture kept beside one.
inline constexpr int kMinimumPanelWidth = 280;
inline constexpr int kMinimumPictureBesidePanel = 160;

struct PanelLayout {
  PictureRect picture;
  PictureRect panel;  // empty where there is no panel
  friend bool operator==(const PanelLayout&, const PanelLayout&) = default;
};

// The picture alone where the panel is not wanted or a surface has no room for it.
PanelLayout PlacePictureAndPanel(int surfaceWidth, int surfaceHeight, bool panelWanted);

// Whether a surface leaves a panel's width beside the picture as large as it fits.
bool RoomBesidePicture(int surfaceWidth, int surfaceHeight);

// The window as it opens with room for the panel at the right of the picture: the picture
// exactly as large as OpenedWindow makes it, and beside it a panel half the picture's
// height wide, or narrower down to a panel's least width where the display has no more
// room. Where the display has not even that, the window OpenedWindow opens, picture alone.
WindowPlan OpenedWindowWithPanel(const DisplayArea& display);
