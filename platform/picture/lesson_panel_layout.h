#pragma once
// Where the picture and the lesson panel go on a window's surface. Without the panel the
// picture lies as it always does (picture_layout.h). With it, the picture stands at the
// left as large as fits and the panel takes the width at its right: all the black a wide
// screen leaves beside a 4:3 picture, or, where that is less than a panel needs, the
// picture gives up the width the panel needs.
//
// The panel's text comes in steps (Ctrl and =, Ctrl and -): step 0 is the size it has always
// had, and each step up makes the letters larger and the panel wider by as much, the picture
// giving up that width and staying 4:3, until at the largest step a capital letter is a
// fortieth of the screen's height or more, as a class reads it from the back of a room.

#include "platform/picture/picture_layout.h"

// The narrowest panel that holds a listing, and the narrowest picture kept beside one.
inline constexpr int kMinimumPanelWidth = 280;
inline constexpr int kMinimumPictureBesidePanel = 160;

// The steps of the panel's text: 0, as it has always been, to this one.
inline constexpr int kLargestPanelTextStep = 4;

struct PanelLayout {
  PictureRect picture;
  PictureRect panel;  // empty where there is no panel
  int textStep = 0;
  // The panel's width at step 0 on this surface, which the letters' sizes start from.
  int baseWidth = 0;
  friend bool operator==(const PanelLayout&, const PanelLayout&) = default;
};

// The picture alone where the panel is not wanted or a surface has no room for it.
PanelLayout PlacePictureAndPanel(int surfaceWidth, int surfaceHeight, bool panelWanted, int textStep = 0);

// Whether a surface leaves a panel's width beside the picture as large as it fits.
bool RoomBesidePicture(int surfaceWidth, int surfaceHeight);

// The window as it opens with room for the panel at the right of the picture: the picture
// exactly as large as OpenedWindow makes it, and beside it a panel half the picture's
// height wide, or narrower down to a panel's least width where the display has no more
// room. Where the display has not even that, the window OpenedWindow opens, picture alone.
WindowPlan OpenedWindowWithPanel(const DisplayArea& display);

// The letters of the panel, in pixels a font's em (as SDL2_ttf and CSS size them): the code
// and the vector in the monospaced face, the sentence and the counts in the plain one, the
// cost a little smaller, the title a little larger.
struct PanelTextSizes {
  int code = 0, text = 0, small = 0, title = 0;
  friend bool operator==(const PanelTextSizes&, const PanelTextSizes&) = default;
};

// DejaVu's capital letters and figures stand 1493 of its 2048 units of an em high.
inline constexpr int kCapitalPerMille = 729;
// The capital height the largest step gives at least, in thousandths of the screen's height:
// a little over the fortieth a projected text needs, so that a letter's rounded pixels
// never fall short of it.
inline constexpr int kProjectedCapitalPerMille = 26;

// The sizes at `layout`'s step for a listing whose longest line has `codeColumns` characters.
// At step 0 they are what the panel has always had: the code as large as lets its longest
// line fit the panel (10 to 22 pixels), the text 2 pixels larger (24 at most).
PanelTextSizes PanelTextSizesFor(const PanelLayout& layout, int codeColumns);

// How much larger the panel's text is at `layout`'s step than at step 0, in hundredths.
int PanelTextPercent(const PanelLayout& layout);
