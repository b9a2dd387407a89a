// Every view the lesson panel is given around the methods (tests/harness/lesson_views.h), as
// the page receives them: one JSON object a line, {"name": ..., "view": {...}}, for the
// page's test of how its panel lays them out.
//
//   lesson_views

#include "tests/harness/lesson_views.h"

#include <cstdio>
#include <string>

#include "platform/ports/lesson_view_json.h"

int main() {
  for (const NamedLessonView& named : EveryLessonView()) {
    const std::string line =
        "{\"name\":\"" + named.name + "\",\"view\":" + LessonViewJson(named.view) + "}\n";
    std::fputs(line.c_str(), stdout);
  }
  return 0;
}
