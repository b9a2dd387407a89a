#pragma once
// Every sorting method on the same vector, for the lesson's conclusion: each method run
// unseen (app/demonstration_recording.h) with a lesson of its own listening, so that its
// counts are the very ones the panel shows at the end of its demonstration, and its time is
// that of its pauses at the pace in force.

#include <string>
#include <string_view>
#include <vector>

#include "app/demonstration_bracket.h"
#include "chart/lesson_script.h"
#include "platform/console/pause_speed.h"

struct ComparedMethod {
  std::string_view label;  // as the menu names it
  Demonstration demonstration;
  const LessonScript* lesson;
};

// The methods the table compares, in its order: every sorting method of the main menu, then
// those of "Alte metode" (Interclasare among them, which sorts by merging its two halves).
std::vector<ComparedMethod> ComparedMethods();

struct MethodCounts {
  std::string_view label;
  const LessonScript* lesson = nullptr;
  int comparisons = 0;
  // Exchanges, shifts or assignments, as the method's lesson counts them (its noun empty
  // where it counts nothing besides comparisons).
  int moves = 0;
  CountedNoun movesNoun;
  Micros time = 0;
};

std::vector<MethodCounts> CountEveryMethod(const WorkingVector& vector, const PauseSpeed& speed);

// The panel's lines: a heading, then one line a method, "Bule: 3 comparații ★,
// 2 interschimbări, 4,2 s ★", each column's least (ties included) marked with ★; each cell's
// blanks are no-break spaces, so that a line wraps only between its cells.
std::vector<std::string> ComparisonLines(const std::vector<MethodCounts>& counts, const PauseSpeed& speed);

// The comparison of every method on `vector` at the pace in force, given to the lesson in
// force (chart/lesson_listener.h): for the end of the demonstration about to run, or at once.
void CompareEveryMethod(const WorkingVector& vector, bool atTheEnd);
