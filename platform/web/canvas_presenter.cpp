#include "platform/web/canvas_presenter.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys/key_guide.h"
#include "platform/picture/framebuffer.h"
#include "platform/ports/lesson_view_json.h"
#include "platform/web/web_lesson_display.h"

namespace {

constexpr size_t kRgbaBytes = size_t{kScreenWidth} * kScreenHeight * 4;

// One ImageData over the presenter's pixels serves every showing; it is made again only when
// the program's memory has grown (and moved to a new buffer) or the pixels lie elsewhere.
// The page gives the context it draws through (an OffscreenCanvas's, where it can); else the
// canvas's own is taken.
// clang-format off
EM_JS(void, PutCanvasBox, (const uint8_t* pixels, int x, int y, int width, int height), {
  if (!Module.screenContext) {
    if (!Module.canvas) return;
    Module.screenContext = Module.canvas.getContext("2d", {alpha: false});
  }
  if (!Module.screenImage || Module.screenImage.data.buffer !== HEAPU8.buffer || Module.screenPixels !== pixels) {
    Module.screenPixels = pixels;
    Module.screenImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, 640 * 480 * 4), 640, 480);
  }
  Module.screenContext.putImageData(Module.screenImage, 0, 0, x, y, width, height);
  Module.presents = (Module.presents || 0) + 1;
});

EM_JS(void, PutPageTitle, (const char* status), {
  const text = UTF8ToString(status);
  document.title = text ? "Algoritmi de sortare - " + text : "Algoritmi de sortare";
});
// The badge's lines (one a line, the first the heading when `frozen`) and, with `help`,
// the key guide's rows (keys, where and what, parted by tabs, one a line).
EM_JS(void, PutPageDisplay, (const char* badge, int frozen, const char* help), {
  if (window.algoritmiDisplay) window.algoritmiDisplay(UTF8ToString(badge), frozen != 0, UTF8ToString(help));
});
// What an exercise shows over the picture, as one JSON object (see ShowDisplay).
EM_JS(void, PutPageExercise, (const char* json), {
  if (window.algoritmiExercise) window.algoritmiExercise(JSON.parse(UTF8ToString(json)));
});
// The page saves the canvas; it says in the notice's words what it did.
EM_JS(void, SavePagePicture, (const char* name, char* words, int size), {
  stringToUTF8((window.algoritmiSavePicture ? window.algoritmiSavePicture(UTF8ToString(name)) : "") || "", words, size);
});
// clang-format on

std::string Texts(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + JsonString(texts[i]);
  return out + "]";
}

std::string Numbers(const std::vector<int>& numbers) {
  std::string out = "[";
  for (size_t i = 0; i < numbers.size(); ++i) out += (i ? "," : "") + std::to_string(numbers[i]);
  return out + "]";
}

std::string ExerciseJson(const ExerciseDisplay& e) {
  return std::string("{\"active\":") + (e.active ? "true" : "false") + ",\"lines\":" + Texts(e.lines) +
         ",\"earlier\":" + Texts(e.earlier) + ",\"wrong\":" + (e.wrong ? "true" : "false") +
         ",\"marker\":" + std::to_string(e.marker) + ",\"picked\":" + Numbers(e.picked) +
         ",\"answer\":" + Numbers(e.answer) + ",\"answers\":" + JsonString(e.answers) +
         ",\"summary\":" + (e.summary ? "true" : "false") + ",\"result\":" + JsonString(e.result) + "}";
}

}  // namespace

std::string CanvasPresenter::SaveShownScreen(const std::string& name) {
  char words[512] = {};
  SavePagePicture(name.c_str(), words, static_cast<int>(sizeof words));
  return words;
}

CanvasPresenter::CanvasPresenter() : rgba_(kRgbaBytes) {}

bool CanvasPresenter::Present(const ScreenBox& box, bool wholeScreen) {
  ShowWebLessonIfChanged();  // the panel beside the canvas at the same frame
  ScreenBox shown = box;
  if (wholeScreen) shown = ScreenBox{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  shown.x1 = std::clamp(shown.x1, 0, kScreenWidth - 1);
  shown.x2 = std::clamp(shown.x2, 0, kScreenWidth - 1);
  shown.y1 = std::clamp(shown.y1, 0, kScreenHeight - 1);
  shown.y2 = std::clamp(shown.y2, 0, kScreenHeight - 1);
  if (shown.x2 < shown.x1 || shown.y2 < shown.y1) return true;
  const uint8_t* pixels = FramebufferPixels();
  for (int y = shown.y1; y <= shown.y2; ++y) {
    for (int x = shown.x1; x <= shown.x2; ++x) {
      size_t at = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x);
      uint32_t colour = kVgaPalette[pixels[at] & 15];
      uint8_t* out = &rgba_[at * 4];
      out[0] = static_cast<uint8_t>(colour >> 16);
      out[1] = static_cast<uint8_t>(colour >> 8);
      out[2] = static_cast<uint8_t>(colour);
      out[3] = 255;
    }
  }
  PutCanvasBox(rgba_.data(), shown.x1, shown.y1, shown.x2 - shown.x1 + 1, shown.y2 - shown.y1 + 1);
  return true;
}

// The title and the badge tell the move under way, and the panel goes with them: a step
// through a frozen animation stops where its next move begins, often with nothing drawn
// since the last frame, so no frame would carry that move's lesson to the page.
void CanvasPresenter::ShowStatus(const std::string& status) {
  ShowWebLessonIfChanged();
  PutPageTitle(status.c_str());
}

void CanvasPresenter::ShowDisplay(const OnScreenDisplay& display) {
  ShowWebLessonIfChanged();
  std::string badge;
  for (const std::string& line : BadgeLines(display)) badge += line + "\n";
  std::string help;
  if (display.help) {
    help = std::string(kKeyGuideTitle) + "\n";
    for (const KeyGuideEntry& e : KeyGuide())
      help += std::string(e.keys) + "\t" + std::string(e.where) + "\t" + std::string(e.what) + "\n";
  }
  PutPageDisplay(badge.c_str(), display.frozen ? 1 : 0, help.c_str());
  if (display.exercise != shownExercise_) {
    shownExercise_ = display.exercise;
    PutPageExercise(ExerciseJson(display.exercise).c_str());
  }
}
