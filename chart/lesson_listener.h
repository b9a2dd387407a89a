#pragma once
// How a demonstration tells the lesson what it does: at each of its moves, just before the
// chart draws it, which step of its script (chart/lesson_script.h) runs, the positions in
// play, the marked part of the vector and its variables' values. The program's lesson
// (chart/lesson.h) listens; until one is chosen the listener in force does nothing.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "chart/bar_heights.h"
#include "chart/lesson_question.h"
#include "chart/lesson_script.h"

struct LessonVariable {
  std::string_view name;
  int value;
};

// The value of a variable the code holds none of at this point: one not assigned yet, or an
// element past the end (k[i] once i has passed n). The lesson does not show it.
inline constexpr int kNoValue = std::numeric_limits<int>::min();

// Positions: p and q in play (0 for none), first to last marked (0 for none).
struct LessonMarks {
  int p = 0, q = 0;
  int first = 0, last = 0;
};

class LessonListener {
 public:
  virtual ~LessonListener() = default;

  // A demonstration of `n` elements begins with this script.
  virtual void Open(const LessonScript& /*script*/, int /*n*/) {}
  // Step number `step` of the script runs, the elements as they stand before it.
  virtual void Hear(const LessonScript& /*script*/, int /*step*/, const LessonMarks& /*marks*/,
                    std::initializer_list<LessonVariable> /*variables*/, BarHeights /*elements*/) {}
  // The demonstration is over, ended or left.
  virtual void Close() {}
  // Between demonstrations: the method the menu highlights (nullptr for an item that runs
  // none, or a screen other than the menu).
  virtual void Preview(const LessonScript* /*script*/) {}
  // An exercise: `asker` asks the script's questions before their moves, until nullptr
  // ends it. A listener that poses none ignores it.
  virtual void AskWith(QuestionAsker* /*asker*/) {}
  // Every method compared on the vector in play, as lines of text: with `atTheEnd`, shown
  // with the end of the demonstration about to run (or running); else, between
  // demonstrations, at once, until the next preview.
  virtual void Compare(std::vector<std::string> /*lines*/, bool /*atTheEnd*/) {}
};

LessonListener& ActiveLessonListener();
void UseLessonListener(LessonListener& listener);
// Back to the listener that does nothing.
void UseNoLessonListener();

// Puts `listener` in force for its own life, and the quiet one back at its end, even when
// the program's run ends by an exception.
class LessonListening {
 public:
  explicit LessonListening(LessonListener& listener) : listener_(listener) { UseLessonListener(listener); }
  ~LessonListening() {
    if (&ActiveLessonListener() == &listener_) UseNoLessonListener();
  }
  LessonListening(const LessonListening&) = delete;
  LessonListening& operator=(const LessonListening&) = delete;

 private:
  LessonListener& listener_;
};

inline void OpenLesson(const LessonScript& script, int n) { ActiveLessonListener().Open(script, n); }
inline void Narrate(const LessonScript& script, int step, const LessonMarks& marks,
                    std::initializer_list<LessonVariable> variables, BarHeights elements) {
  ActiveLessonListener().Hear(script, step, marks, variables, elements);
}
// The lesson in force asks with `asker` for this object's life: a demonstration run meanwhile
// is an exercise.
class Exercising {
 public:
  explicit Exercising(QuestionAsker& asker) { ActiveLessonListener().AskWith(&asker); }
  ~Exercising() { ActiveLessonListener().AskWith(nullptr); }
  Exercising(const Exercising&) = delete;
  Exercising& operator=(const Exercising&) = delete;
};

inline void CloseLesson() { ActiveLessonListener().Close(); }
inline void PreviewLesson(const LessonScript* script) { ActiveLessonListener().Preview(script); }
