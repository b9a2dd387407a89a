#pragma once
// How large the window opens on a display, and where the 640 by 480 picture lies in a
// window, a full screen or a surface of any size: as large as fits, 4:3 kept, centred on
// black. A classroom projector of 1366 by 768 then shows a 1024 by 768 picture at full
// screen, not a 640 by 480 one in a corner of black.

struct PictureRect {
  int left = 0, top = 0;  // the picture's top left corner on its surface
  int width = 0, height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The largest 4:3 rectangle that fits a surface, centred; empty on an empty surface.
PictureRect FitPicture(int surfaceWidth, int surfaceHeight);

// A display: its whole size, which full screen covers, and the part of it that windows
// may take (without the desktop's panels, but with room for a window's own frame still
// to be left, as SDL_GetDisplayUsableBounds gives it).
struct DisplayArea {
  int width = 0, height = 0;
  int usableWidth = 0, usableHeight = 0;
};

// The room a window manager's title bar and borders take around a window, which the
// usable area still includes: a window of the usable area's height would have its
// bottom rows under the panel or off the screen.
inline constexpr int kWindowFrameWidth = 16;
inline constexpr int kWindowFrameHeight = 48;

// The smallest window the picture is shown in, shrunk.
inline constexpr int kMinimumWindowWidth = 320;
inline constexpr int kMinimumWindowHeight = 240;

struct WindowPlan {
  int width = 0, height = 0;  // the window's inner size, the surface the picture is drawn on
  PictureRect picture;
  friend bool operator==(const WindowPlan&, const WindowPlan&) = default;
};

// The window as it opens: the largest whole multiple of 640 by 480 that fits the usable
// area with its frame; where not even twice the picture fits, the largest 4:3 size that
// does, never below 640 by 480 where that fits the usable area, never below the
// smallest window.
WindowPlan OpenedWindow(const DisplayArea& display);
// Full screen: the whole display.
WindowPlan FullScreenWindow(const DisplayArea& display);
// A window the user or the window manager made `width` by `height`.
WindowPlan ResizedWindow(int width, int height);
// The picture on a surface of which the window shows only a part, its top left `windowWidth`
// by `windowHeight` (0 by 0 when that size is unknown, for the whole surface): laid out for
// the part that shows. SDL gives a window that was asked to go full screen a surface of the
// screen's size even where nothing made the window larger, as without a window manager.
WindowPlan ShownPart(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight);
