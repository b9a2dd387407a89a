#pragma once
// The lesson as one JSON object, for a page that shows it with its own HTML. Texts are
// UTF-8 and stay so; quotes, backslashes and control characters are escaped.

#include <string>

#include "platform/ports/lesson_view.h"

std::string LessonViewJson(const LessonView& view);
