/*
 * Runs a menu item inside an exercise's scope, which closes before the score display is reset.
 */
#include "app/exercise_run.h"

#include <cstdio>

#include "chart/exercise.h"
#include "chart/lesson_listener.h"
#include "platform/runtime/notice.h"

void RunAsExercise(const std::function<void()>& item) {
  Exercise exercise;
  {
    const Exercising asking(exercise);
    item();
  }
  ShowExercise(ExerciseDisplay{});
  if (exercise.Finished()) {
    std::printf("%s\n", exercise.ResultLine().c_str());
    // Into a pipe or file, stdout is buffered: unflushed, the line could wait until exit.
    std::fflush(stdout);
  }
}
