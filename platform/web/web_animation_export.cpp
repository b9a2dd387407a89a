/*
 * Passes an animation's frames from the program to the page's GIF encoder and brings back its
 * closing notice. Begin opens the export only if the page has an encoder. Frame and End go by that
 * flag, so Begin must come first: without it frames are dropped and End returns the failure text.
 */
#include "platform/web/web_animation_export.h"

#include <emscripten.h>

#include <string>

#include "platform/picture/framebuffer.h"

namespace {

// clang-format off
EM_JS(int, BeginPageGif, (const char* name), {
  if (!window.algoritmiGif) return 0;
  window.algoritmiGif.begin(UTF8ToString(name));
  return 1;
});
// The frame's palette indices, copied out of the program's memory at once.
EM_JS(void, PutPageGifFrame, (const uint8_t* pixels, int hundredths), {
  if (window.algoritmiGif) window.algoritmiGif.frame(HEAPU8.slice(pixels, pixels + 640 * 480), hundredths * 10);
});
// The notice's words, into `words` (`size` bytes).
EM_JS(void, EndPageGif, (char* words, int size), {
  stringToUTF8((window.algoritmiGif ? window.algoritmiGif.end() : "") || "", words, size);
});
// clang-format on

constexpr int kNoticeBytes = 512;

class PageAnimationExport final : public AnimationExport {
 public:
  bool Writes() const override { return true; }
  void Begin(const std::string& name) override { open_ = BeginPageGif(name.c_str()) != 0; }
  // `pixels` must hold 640 * 480 bytes; 7 hundredths reach the page as 70.
  void Frame(const uint8_t* pixels, int hundredths) override {
    if (open_) PutPageGifFrame(pixels, hundredths);
  }
  std::string End() override {
    if (!open_) return "GIF-ul nu a putut fi făcut";
    open_ = false;
    char words[kNoticeBytes] = {};
    // stringToUTF8 cuts a longer notice to fit, the terminating zero included.
    EndPageGif(words, kNoticeBytes);
    return words;
  }

 private:
  bool open_ = false;
};

}  // namespace

AnimationExport& WebAnimationExport() {
  static PageAnimationExport pageExport;
  return pageExport;
}
