#pragma once
// What the lesson panel shows beside the picture, as plain texts and numbers: the method's
// code with the line that runs, its variables, the vector with the positions in play, the
// counts, one sentence about what happens now, and the cost once the method has ended. The
// program fills it in (chart/lesson.h); a backend that has a panel shows it, one that has
// none ignores it. Nothing of it is ever drawn into the 640×480 picture.

#include <string>
#include <utility>
#include <vector>

struct LessonView {
  // False outside a demonstration: the panel then shows what it shows between lessons.
  bool active = false;
  // The method the menu highlights, before it runs: its title, its code and its cost only.
  bool preview = false;
  std::string title;
  std::vector<std::string> listing;
  // The lines of `listing` that run now, from 1 (an exchange takes three); 0 before the
  // first move.
  int runningLine = 0;
  int runningLast = 0;
  // The same code in the pseudocode of the exam ("pentru i ← 1, n − 1 execută"), with its
  // own running lines for the same step; empty where the method has none.
  std::vector<std::string> pseudocode;
  int pseudocodeLine = 0;
  int pseudocodeLast = 0;
  // Name and value of each variable of the listing, in the order they first appeared.
  std::vector<std::pair<std::string, int>> variables;
  // a[1] to a[n] as they stand now.
  std::vector<int> values;
  // The positions in play now (0 for none; 11 is the value set aside beside the vector).
  int first = 0, second = 0;
  // The part of the vector `markedMeaning` speaks of (in its final place, still searched,
  // already ordered); none while markedFirst is 0.
  int markedFirst = 0, markedLast = 0;
  std::string markedMeaning;
  // "3 comparații, 2 interschimbări".
  std::string counts;
  // Where replaying a demonstration knows its moves: "pasul k din N"; empty otherwise.
  std::string replayStep;
  // What happens now, in one sentence with its values.
  std::string sentence;
  // After the end: the method's cost, one line a case.
  bool finished = false;
  std::vector<std::string> cost;
  // Every method compared on the same vector: a heading, then one line a method. After the
  // end, or between lessons in a preview of its own.
  std::vector<std::string> comparison;

  friend bool operator==(const LessonView&, const LessonView&) = default;
};

// Where the lesson goes to be seen.
class LessonDisplay {
 public:
  virtual ~LessonDisplay() = default;
  // Called whenever something in the lesson changed.
  virtual void Show(const LessonView& /*view*/) {}
};

LessonDisplay& ActiveLessonDisplay();
void UseLessonDisplay(LessonDisplay& display);
// Back to the display that shows nothing.
void UseNoLessonDisplay();
