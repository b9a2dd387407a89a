#pragma once
// A few words over the picture for a while, as the pace's and the music's keys show them,
// never in the framebuffer: what the program says of a change the picture does not show.

#include <string>

// Shown by the console in force; a console with no screen says nothing.
void ShowNotice(const std::string& text);

struct ExerciseDisplay;
// What an exercise shows over the picture (platform/picture/on_screen_display.h), by the
// console in force.
void ShowExercise(const ExerciseDisplay& display);
