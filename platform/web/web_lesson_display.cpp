/*
 * Keeps the latest lesson view and sends it to the page as JSON on request. Show only stores the
 * view; ShowWebLessonIfChanged sends it, through the same single panel.
 */
#include "platform/web/web_lesson_display.h"

#include <emscripten.h>

#include "platform/ports/lesson_view_json.h"

namespace {

// clang-format off
EM_JS(void, PutLesson, (const char* json), {
  if (Module.showLesson) Module.showLesson(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, PutKeyGuide, (const char* json), {
  if (Module.showKeyGuide) Module.showKeyGuide(JSON.parse(UTF8ToString(json)));
});
// clang-format on

class PagePanel final : public LessonDisplay {
 public:
  void Show(const LessonView& view) override {
    view_ = view;
    // Set without comparing, so an equal view is sent again.
    changed_ = true;
  }

  void PutIfChanged() {
    if (!changed_) return;
    changed_ = false;
    // The keys the panel lists between lessons, once a run: the help screen's own words.
    if (!guideSent_) PutKeyGuide(KeyGuideJson().c_str());
    // Set whether or not the page has a showKeyGuide to take it; the guide is not sent twice.
    guideSent_ = true;
    PutLesson(LessonViewJson(view_).c_str());
  }

 private:
  LessonView view_;
  bool changed_ = false;
  bool guideSent_ = false;
};

PagePanel& ThePagePanel() {
  static PagePanel panel;
  return panel;
}

}  // namespace

LessonDisplay& WebLessonDisplay() { return ThePagePanel(); }

void ShowWebLessonIfChanged() { ThePagePanel().PutIfChanged(); }
