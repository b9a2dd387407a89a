#pragma once
// A demonstration as an exercise: before each move that its lesson asks about, the program
// stops on the picture of the moment before the move and waits for the student's answer,
// read from the keys (the arrows move a marker under the bars and Space or Enter picks,
// digits pick a position at once or type a count, D and N say yes and no, Esc leaves as it
// leaves a demonstration). A right answer says "Corect", a wrong one "Greșit" with the right
// answer marked and the lesson's sentence for why; the move runs either way. The score
// stands over the picture all along, and at the end the time taken and the moves answered
// wrong, which the replay's keys reach again from the closing prompt.
//
// A move back and on again asks nothing twice: only moves beyond the furthest asked are
// asked, and no catch-up asks anything (the run that counts the moves counts the questions).

#include <string>
#include <vector>

#include "chart/lesson_question.h"
#include "platform/console/console.h"
#include "platform/picture/on_screen_display.h"

class Exercise final : public QuestionAsker {
 public:
  void Opened(const LessonScript& script) override;
  void Ask(const PosedQuestion& question) override;
  void Ended() override;

  int Right() const { return right_; }
  int Asked() const { return asked_; }
  // Questions in the whole demonstration, as the run that counts its moves found them.
  int Questions() const { return questions_; }
  // The moves answered wrong, as "pasul k" numbers them.
  const std::vector<int>& WrongMoves() const { return wrongMoves_; }
  // The result in one line, for a teacher: "Metoda bulelor: corecte 2 din 3, în 1 min 5 s;
  // greșit la pașii 4".
  std::string ResultLine() const;
  // The demonstration reached its end (not left by Esc).
  bool Finished() const { return hundredths_ >= 0; }
  const ExerciseDisplay& Display() const { return display_; }

 private:
  // The answer read from the keys; true when it is right.
  bool ReadAnswer(const PosedQuestion& question);
  void Show();
  void ShowSummary();

  std::string title_;
  int right_ = 0;
  int asked_ = 0;
  int questions_ = 0;
  // The furthest move asked, as "pasul k" numbers them; a count of its own where the
  // console cannot go back.
  int furthest_ = 0;
  int ownMoves_ = 0;
  std::vector<int> wrongMoves_;
  bool timed_ = false;
  TimeOfDay started_;
  long long hundredths_ = -1;  // the time taken, once it has ended
  ExerciseDisplay display_;
};

// "1 min 5 s", "42 s".
std::string DurationWords(long long hundredths);
