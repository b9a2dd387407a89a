#pragma once
// A menu item run as an exercise (chart/exercise.h): E at a menu, on an item that shows a
// method. Every menu that has methods runs them so.

#include <functional>

// Runs `item` with the program's lesson asking its questions; then takes the score from over
// the picture and, where the demonstration reached its end, prints its result in one line on
// standard output, for a teacher who collects them.
void RunAsExercise(const std::function<void()>& item);
