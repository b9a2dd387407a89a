#include "platform/web/web_lesson_display.h"

#include <emscripten.h>

#include "platform/lesson_view_json.h"

namespace {

// clang-format off
EM_JS(void, PutLesson, (const char* json), {
  if (Module.showLesson) Module.showLesson(JSON.parse(UTF8ToString(json)));
});
// clang-format on

class PagePanel final : public LessonDisplay {
 public:
  void Show(const LessonView& view) override { PutLesson(LessonViewJson(view).c_str()); }
};

}  // namespace

LessonDisplay& WebLessonDisplay() {
  static PagePanel panel;
  return panel;
}
