/*
 * Turns held screen pictures into GIF bytes in memory. The constructor opens the encoder and puts
 * out the screen description and the loop block; from then on frames_ calls Write back with each
 * picture and its time in hundredths of a second. Write compares the picture with shown_, encodes
 * the box that differs and brings shown_ up to date. A giflib failure sets failed_, after which
 * Write does nothing and Finish gives no bytes.
 */
#include "platform/picture/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kColours = 16;

// UserData is the address of Encoder::bytes given to EGifOpen. giflib takes any return other than
// the length asked for as a write error.
int WriteToBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(gif->UserData);
  bytes->insert(bytes->end(), data, data + length);
  return length;
}

}  // namespace

// The encoder appends to bytes through a pointer, even while closing, so bytes must stay in place
// until gif is closed.
struct GifAnimation::Encoder {
  std::vector<uint8_t> bytes;
  GifFileType* gif = nullptr;
};

GifAnimation::GifAnimation()
    : encoder_(std::make_unique<Encoder>()),
      frames_([this](const Framebuffer::Pixels& pixels, int hundredths) { Write(pixels, hundredths); }) {
  int error = 0;
  encoder_->gif = EGifOpen(&encoder_->bytes, WriteToBytes, &error);
  if (!encoder_->gif) {
    failed_ = true;
    return;
  }
  // True selects GIF89a, the version that has the extension blocks used here.
  EGifSetGifVersion(encoder_->gif, true);
  GifColorType colours[kColours];
  for (int i = 0; i < kColours; ++i) {
    const uint32_t rgb = kVgaPalette[static_cast<size_t>(i)];
    // The casts keep the low eight bits: 0xAA5500 gives 0xAA, 0x55, 0x00.
    colours[i] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                  static_cast<GifByteType>(rgb)};
  }
  ColorMapObject* map = GifMakeMapObject(kColours, colours);
  // Played again and again, as a slide shows it.
  const GifByteType loop[] = {1, 0, 0};
  failed_ = !map || EGifPutScreenDesc(encoder_->gif, kScreenWidth, kScreenHeight, 8, 0, map) != GIF_OK ||
            EGifPutExtensionLeader(encoder_->gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
            EGifPutExtensionBlock(encoder_->gif, 11, "NETSCAPE2.0") != GIF_OK ||
            EGifPutExtensionBlock(encoder_->gif, 3, loop) != GIF_OK ||
            EGifPutExtensionTrailer(encoder_->gif) != GIF_OK;
  GifFreeMapObject(map);
}

GifAnimation::~GifAnimation() {
  if (encoder_->gif) {
    int error = 0;
    EGifCloseFile(encoder_->gif, &error);
  }
}

void GifAnimation::Write(const Framebuffer::Pixels& pixels, int hundredths) {
  if (failed_ || !encoder_->gif) return;
  // The box that differs from what the GIF shows; the whole screen for the first frame.
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* now = pixels.data() + static_cast<size_t>(y) * kScreenWidth;
    const uint8_t* before = shown_.data() + static_cast<size_t>(y) * kScreenWidth;
    if (written_ > 0 && std::memcmp(now, before, kScreenWidth) == 0) continue;
    // On later frames memcmp has found a difference in this row, so both scans stop inside it
    // without a bounds check. Differences in columns 5 to 9 of row 10 and 3 to 4 of row 12 give
    // the box 3 to 9 by 10 to 12.
    int x1 = 0, x2 = kScreenWidth - 1;
    if (written_ > 0) {
      while (now[x1] == before[x1]) ++x1;
      while (now[x2] == before[x2]) --x2;
    }
    left = std::min(left, x1);
    right = std::max(right, x2);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) left = right = top = bottom = 0;  // nothing changed: one pixel, as it was
  GraphicsControlBlock control{};
  // Each frame must stay standing, since the next one draws only its own box over it.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  control.DelayTime = hundredths;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  const int width = right - left + 1;
  std::vector<GifPixelType> line(static_cast<size_t>(width));
  GifFileType* gif = encoder_->gif;
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
      EGifPutImageDesc(gif, left, top, width, bottom - top + 1, false, nullptr) != GIF_OK) {
    failed_ = true;
    return;
  }
  for (int y = top; y <= bottom; ++y) {
    const size_t row = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(left);
    for (size_t x = 0; x < line.size(); ++x) line[x] = pixels[row + x] & (kColours - 1);
    if (EGifPutLine(gif, line.data(), width) != GIF_OK) {
      failed_ = true;
      return;
    }
  }
  shown_ = pixels;
  ++written_;
}

std::optional<std::vector<uint8_t>> GifAnimation::Finish() {
  if (!encoder_->gif) return std::nullopt;
  // Before the close, because Write needs the open encoder.
  frames_.Finish();
  int error = 0;
  const bool closed = EGifCloseFile(encoder_->gif, &error) == GIF_OK;
  // Keeps the destructor, or a second Finish, from closing it again.
  encoder_->gif = nullptr;
  if (failed_ || !closed || written_ == 0) return std::nullopt;
  return std::move(encoder_->bytes);
}
