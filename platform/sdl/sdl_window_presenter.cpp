#include "platform/sdl/sdl_window_presenter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/base/pictures_folder.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/picture_files.h"
#include "platform/picture/picture_layout.h"
#include "platform/picture/png_writer.h"
#include "platform/sdl/window_shown_size.h"

namespace {

PixelChannels ChannelsOf(const SDL_PixelFormat& format) {
  PixelChannels channels;
  channels.mixable = !SDL_ISPIXELFORMAT_INDEXED(format.format);
  channels.redShift = format.Rshift;
  channels.greenShift = format.Gshift;
  channels.blueShift = format.Bshift;
  channels.redLoss = format.Rloss;
  channels.greenLoss = format.Gloss;
  channels.blueLoss = format.Bloss;
  channels.opaque = format.Amask;
  return channels;
}

}  // namespace

void SdlWindowPresenter::SetWindow(SDL_Window* window) {
  window_ = window;
  shownWidth_ = shownHeight_ = -1;
  if (!window_) return;
  baseTitle_ = SDL_GetWindowTitle(window_);
  if (!status_.empty()) ShowStatus(status_);
}

bool SdlWindowPresenter::Present(const ScreenBox& box, bool wholeScreen) {
  if (!window_) return false;
  // Asked for each time: SDL makes a new surface when the window's size changed.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  ScreenBox shown = box;
  if (wholeScreen || surface->w != shownWidth_ || surface->h != shownHeight_) {
    wholeScreen = true;
    // Laid out for the part of the surface the window shows, asked of the window itself
    // now: after a change to full screen that no window manager carried out, SDL's surface
    // has the screen's size while the window kept its own.
    int width = 0, height = 0;
    WindowShownSize(window_, width, height);
    const WindowPlan shownPart = ShownPart(surface->w, surface->h, width, height);
    const bool room = RoomBesidePicture(shownPart.width, shownPart.height);
    layout_ = PlacePictureAndPanel(shownPart.width, shownPart.height, panel_ && panel_->Wanted(room),
                                   panelTextStep_);
    shownPartWidth_ = shownPart.width;
    shownPartHeight_ = shownPart.height;
    scaler_.Place(layout_.picture);
    shown = ScreenBox{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  std::array<uint32_t, 16> colours;
  for (size_t i = 0; i < colours.size(); ++i)
    colours[i] = SDL_MapRGB(surface->format, static_cast<Uint8>(kVgaPalette[i] >> 16),
                            static_cast<Uint8>(kVgaPalette[i] >> 8), static_cast<Uint8>(kVgaPalette[i]));
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  scaler_.Draw(FramebufferPixels(), shown, colours,
               PixelSurface{static_cast<uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch,
                            surface->format->BytesPerPixel, ChannelsOf(*surface->format)});
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // The panel's texts are drawn again only when its lesson changed, or with the whole window.
  const bool panelDrawn = panel_ && panel_->Draw(surface, layout_, wholeScreen);
  shownWidth_ = surface->w;
  shownHeight_ = surface->h;
  // What lies over the picture is drawn again where the picture under it was.
  const PictureRect& picture = layout_.picture;
  const SDL_Rect over = overlay_.Area(picture);
  if (wholeScreen) {
    overlay_.Draw(surface, picture);
    SDL_UpdateWindowSurface(window_);
    return true;
  }
  std::vector<SDL_Rect> rects;
  ScreenBox area;
  if (scaler_.SurfaceArea(shown, surface->w, surface->h, area)) {
    const SDL_Rect changed{area.x1, area.y1, area.x2 - area.x1 + 1, area.y2 - area.y1 + 1};
    rects.push_back(changed);
    if (over.w > 0 && SDL_HasIntersection(&changed, &over)) {
      overlay_.Draw(surface, picture);
      rects.push_back(over);
    }
  }
  if (panelDrawn) rects.insert(rects.end(), panel_->Changed().begin(), panel_->Changed().end());
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  return true;
}

std::string SdlWindowPresenter::SaveShownScreen(const std::string& name) {
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface || shownWidth_ != surface->w || shownHeight_ != surface->h) return "Ecranul nu e încă afișat";
  const int width = std::min(shownPartWidth_, surface->w), height = std::min(shownPartHeight_, surface->h);
  if (width <= 0 || height <= 0) return "Ecranul nu e încă afișat";
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const int bytes = surface->format->BytesPerPixel;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * bytes, static_cast<size_t>(std::min(bytes, 4)));
      uint8_t* out = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
      SDL_GetRGB(pixel, surface->format, &out[0], &out[1], &out[2]);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  const std::optional<std::vector<uint8_t>> png = EncodeRgbPng(rgb.data(), width, height);
  if (!png) return "PNG-ul nu a putut fi făcut";
  return WritePictureFile(PicturesFolder(), PictureFileNameNow(name, "png"), *png, "PNG");
}

void SdlWindowPresenter::ToggleLessonPanel() {
  if (!panel_) return;
  panel_->Toggle(layout_.panel.width > 0);
  // The next showing lays the picture and the panel out again, whole.
  shownWidth_ = shownHeight_ = -1;
}

std::string SdlWindowPresenter::SetLessonPanelText(int step) {
  panelTextStep_ = step;
  shownWidth_ = shownHeight_ = -1;  // laid out again, whole, at the next showing
  // Said as the panel will show it on the surface as it is now.
  const PanelLayout layout = PlacePictureAndPanel(shownPartWidth_, shownPartHeight_, true, step);
  return PanelTextNotice(step, layout.panel.width > 0 ? PanelTextPercent(layout) : 100);
}

std::string SdlWindowPresenter::ToggleLessonListing() {
  if (!panel_) return {};
  return ListingNotice(panel_->ToggleListing());
}

void SdlWindowPresenter::ShowDisplay(const OnScreenDisplay& display) {
  overlay_.Show(display);
  // The whole picture again: it covers what the last display drew, and this is drawn over it.
  Present(ScreenBox{0, 0, kScreenWidth - 1, kScreenHeight - 1}, true);
}

void SdlWindowPresenter::ToggleFullScreen() {
  if (!window_) return;
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  // Without a window manager SDL hears nothing of the window getting its old size back and
  // keeps the full screen's size, so the picture would be laid out for a surface the window
  // no longer has. Setting the size tells SDL, and makes it a new surface.
  if (windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void SdlWindowPresenter::ShowStatus(const std::string& status) {
  status_ = status;
  if (!window_) return;
  std::string title = status.empty() ? baseTitle_ : baseTitle_ + " - " + status;
  SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlWindowPresenter::PicturePoint(int windowX, int windowY, int& x, int& y) const {
  const PictureRect& picture = layout_.picture;
  if (picture.width <= 0 || picture.height <= 0) return false;
  if (windowX < picture.left || windowY < picture.top || windowX >= picture.left + picture.width ||
      windowY >= picture.top + picture.height)
    return false;
  x = (windowX - picture.left) * kScreenWidth / picture.width;
  y = (windowY - picture.top) * kScreenHeight / picture.height;
  return true;
}
