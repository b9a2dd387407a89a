/*
 * Passes notices and exercise displays on, asking for the active console at each call.
 */
#include "platform/runtime/notice.h"

#include "platform/console/console.h"

void ShowNotice(const std::string& text) { ActiveConsole().ShowNotice(text); }

void ShowExercise(const ExerciseDisplay& display) { ActiveConsole().ShowExercise(display); }
