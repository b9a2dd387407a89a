#include "platform/sdl/window_icon.h"

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/picture/framebuffer.h"

namespace {

constexpr int kIconSide = 64;

// Palette indices, drawn at build time by make_icon with the program's own graphics.
constexpr uint8_t kIconPixels[kIconSide * kIconSide] = {
#include "window_icon_pixels.inc"
};

}  // namespace

void SetWindowIcon(SDL_Window* window) {
  if (!window) return;
  static std::array<uint32_t, kIconSide * kIconSide> argb;
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xff000000u | kVgaPalette[kIconPixels[i] & 15];
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), kIconSide, kIconSide, 32, kIconSide * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;  // a window without its icon is no reason to stop
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
