#pragma once
// The lesson in the page: each view goes to the page's panel beside the canvas as one JSON
// object (web/panel.js shows it with its own HTML).

#include "platform/lesson_view.h"

LessonDisplay& WebLessonDisplay();
