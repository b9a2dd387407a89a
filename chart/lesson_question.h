#pragma once
// A question of an exercise as the lesson poses it, filled in from what the demonstration
// announced (chart/lesson_script.h's LessonQuestion): its words, its answer and the sentence
// that explains the answer. Whoever asks it (chart/exercise.h) waits for the student's answer
// before the lesson goes on, so the move runs only once it is answered.

#include <string>

#include "chart/lesson_script.h"

struct PosedQuestion {
  LessonAsk ask = LessonAsk::kNothing;
  std::string text;
  // The positions that answer kPair (both), kFirst and kSecond (first); the yes or no of
  // kYes and kNo; the number of kCount.
  int first = 0, second = 0;
  bool yes = false;
  int count = 0;
  // The sentence the panel says with the move, which tells why.
  std::string why;
  // The elements to pick from: positions 1 to n.
  int n = 0;
};

class QuestionAsker {
 public:
  virtual ~QuestionAsker() = default;
  // A demonstration of this script begins (again, after a move back, or unseen to count its
  // moves).
  virtual void Opened(const LessonScript& script) = 0;
  // Asks `question` and returns once it is answered.
  virtual void Ask(const PosedQuestion& question) = 0;
  // The method has ended.
  virtual void Ended() = 0;
};
