/*
 * Holds the display in force as a plain pointer, so a chosen one must outlive its use.
 */
#include "platform/ports/lesson_view.h"

namespace {

LessonDisplay nowhere;
LessonDisplay* active = &nowhere;

}  // namespace

LessonDisplay& ActiveLessonDisplay() { return *active; }
void UseLessonDisplay(LessonDisplay& display) { active = &display; }
void UseNoLessonDisplay() { active = &nowhere; }
