#pragma once
// The lesson that goes with a demonstration: it follows what the demonstration announces
// (chart/lesson_listener.h), keeps the running line, the variables, the counts and the
// sentence of the moment, and hands the whole to the lesson display in force
// (platform/ports/lesson_view.h) each time something changed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "chart/lesson_listener.h"
#include "platform/ports/lesson_view.h"

class Lesson final : public LessonListener {
 public:
  void Open(const LessonScript& script, int n) override;
  void Hear(const LessonScript& script, int step, const LessonMarks& marks,
            std::initializer_list<LessonVariable> variables, BarHeights elements) override;
  void Close() override;
  void Preview(const LessonScript* script) override;
  void AskWith(QuestionAsker* asker) override { asker_ = asker; }
  void Compare(std::vector<std::string> lines, bool atTheEnd) override;

  const LessonView& View() const { return view_; }
  int Comparisons() const { return comparisons_; }
  int Moves() const { return moves_; }
  // The steps heard that were moves of the animation.
  int AnnouncedMoves() const { return announcedMoves_; }

 private:
  std::string Fill(std::string_view pattern, const LessonMarks& marks, BarHeights elements) const;
  // The question of `question`, with the positions and values of `marks` and `elements`, and
  // the variables as this move announces them; false where it asks nothing it can answer.
  bool Pose(const LessonQuestion& question, const LessonMarks& marks, BarHeights elements, std::string why,
            PosedQuestion& posed) const;
  void SetRunningLines(LessonLines lines, LessonLines pseudocode);
  void SetVariable(std::string_view name, int value);
  std::string CountsText() const;
  // The cost of `script`, for n where n is known (else as formulas only).
  void WriteCost(const LessonScript& script, std::optional<int> n);

  const LessonScript* script_ = nullptr;
  QuestionAsker* asker_ = nullptr;
  int n_ = 0;
  int comparisons_ = 0;
  int moves_ = 0;
  int announcedMoves_ = 0;
  // The outcome of the step heard last, with the positions and values it speaks of, told
  // when the next step is heard.
  struct Outcome {
    const LessonOutcome* outcome;
    LessonMarks marks;
    std::array<uint8_t, kBarPositions> elements;
  };
  std::optional<Outcome> outcome_;
  // The comparison told for the demonstration that runs, shown with its end.
  std::vector<std::string> comparison_;
  LessonView view_;
};

// "1 comparație", "5 comparații", "20 de comparații", as Romanian counts.
std::string CountOf(int count, const CountedNoun& noun);
