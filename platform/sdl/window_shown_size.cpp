/*
 * Asks the X server for the window's attributes through the native handles SDL gives out, and
 * writes width and height only once that has succeeded.
 */
#include "platform/sdl/window_shown_size.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

bool WindowShownSize(SDL_Window* window, int& width, int& height) {
  if (!window) return false;
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the caller's SDL version filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
  }
#endif
  return false;
}
