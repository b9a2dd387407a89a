#pragma once
// The size a window really has on the screen, as its X server knows it. SDL keeps the size
// it asked for last: a window asked to go full screen where no window manager makes it so
// keeps its own size on the screen, while SDL gives it a surface of the whole screen's.

#include <SDL.h>

// False where the size cannot be asked for (another video driver than X11's), and then
// width and height are left as they are.
bool WindowShownSize(SDL_Window* window, int& width, int& height);
