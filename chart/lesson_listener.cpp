/*
 * Holds an unowned pointer to the listener in force, which starts at one that ignores everything.
 */
#include "chart/lesson_listener.h"

namespace {

LessonListener nobody;
LessonListener* active = &nobody;

}  // namespace

LessonListener& ActiveLessonListener() { return *active; }
void UseLessonListener(LessonListener& listener) { active = &listener; }
void UseNoLessonListener() { active = &nobody; }
