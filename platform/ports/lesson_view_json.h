#pragma once
// The lesson as one JSON object, for a page that shows it with its own HTML. Texts are
// UTF-8 and stay so; quotes, backslashes and control characters are escaped.

#include <string>

#include "platform/ports/lesson_view.h"

std::string LessonViewJson(const LessonView& view);

// Every key of the key guide (platform/keys/key_guide.h) as the help screen words it: an
// array of [keys, where, what], which the page's panel lists between lessons.
std::string KeyGuideJson();

// `text` as a JSON string, quoted and escaped as the lesson's texts are.
std::string JsonString(std::string_view text);
