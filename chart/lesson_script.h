#pragma once
// A method's lesson as data: its code as a class writes it in C++ and in the pseudocode of
// the exam, and one entry a kind of step the demonstration announces, saying which lines of
// each run, the sentence said about it and what it adds to the counts; then the method's
// cost. Each demonstration keeps its own table beside it (demos/*_lesson.cpp).
//
// A step is heard as its move begins and says what the move does ("Compar a[1] = 7 cu
// a[2] = 3."); what it finds, its outcome ("7 > 3: le interschimb."), is told as the next
// move begins, the one that shows it on the picture (the exchange, or the drop of a pair
// left in place), before what that move's own step says.
//
// A sentence names values in braces: {p} and {q} are the positions in play, {a[p]} and
// {a[q]} the values standing there, and any other name a variable announced with the step
// ({i}, {temp}, {k[i]}); an outcome's positions and values are those of its step, its
// variables those announced with the move that shows it. A step with line 0 leaves the
// running lines where they were, one with no sentence leaves the sentence.

#include <cstdint>
#include <span>
#include <string_view>

enum class LessonStepKind : uint8_t {
  kMove,    // one move of the animation
  kCarry,   // a move that carries the value at p to q: a[q] holds it as the move begins
  kCloses,  // the method has ended; no move of its own
};

// What a student is asked in an exercise (chart/exercise.h) before a move, its answer taken
// from what the demonstration announces with that move, so that a method gets its exercise
// by announcing its moves and writing its questions here, with no code of its own:
//   kPair    which two elements are in play: the answer is the step's p and q (1 to n);
//   kFirst   which element or place: the answer is the step's p;
//   kSecond  which element or place: the answer is the step's q;
//   kYes     a question of yes or no whose answer, where this step is announced, is yes;
//   kNo      the same, whose answer is no;
//   kCount   a number: the answer is the value of the variable named by `count`, as it is
//            announced with the move;
//   kLeft, kRight, kHere  where a search goes on: in the left half, in the right half, or
//            nowhere, since it ends here, as this step says.
// A question on a step is asked before that step's move; a question on an outcome
// (LessonOutcome::question) before the move that shows the outcome, the one announced next,
// with the positions and values of its step: that is where an outcome that the demonstration
// chose (le interschimb, rămân pe loc) becomes a question of yes or no, one step for yes and
// another for no. A move asked nothing (the default) follows from the answers before it, as a
// run of shifts follows from where the element goes; only one question is asked a move, the
// outcome's before the step's. A wrong answer is explained by the sentence the panel then
// says: the outcome's for an outcome's question, else the step's own.
enum class LessonAsk : uint8_t {
  kNothing,
  kPair,
  kFirst,
  kSecond,
  kYes,
  kNo,
  kCount,
  kLeft,
  kRight,
  kHere,
};

struct LessonQuestion {
  LessonAsk ask = LessonAsk::kNothing;
  // The question, with the sentence's {holes}: "Se interschimbă a[{p}] și a[{q}]?".
  std::string_view text = {};
  // kCount: the variable whose announced value answers it ("k[j]").
  std::string_view count = {};
};

// The lines of the listing a step runs, from 1: one line, or first to last.
struct LessonLines {
  constexpr LessonLines(uint8_t line) : first(line), last(line) {}
  constexpr LessonLines(uint8_t from, uint8_t to) : first(from), last(to) {}
  uint8_t first;
  uint8_t last;
};

// What a step finds, told with the move after it: its lines in C++ (0 leaves them where they
// are) and in pseudocode, its sentence and the comparisons those lines make.
struct LessonOutcome {
  LessonLines lines = 0;
  LessonLines pseudocode = 0;
  std::string_view sentence;
  uint8_t comparisons = 0;
  // In an exercise, asked before the move that shows this outcome.
  LessonQuestion question = {};
};

struct LessonStep {
  LessonStepKind kind;
  // The lines of the C++ listing, and the same lines of the pseudocode.
  LessonLines lines;
  LessonLines pseudocode;
  std::string_view sentence;
  LessonOutcome outcome = {};
  uint8_t comparisons = 0;
  uint8_t moves = 0;
  // Moves made once for each element of the vector, all in this step.
  uint8_t movesPerElement = 0;
  // In an exercise, asked before this step's move.
  LessonQuestion question = {};
};

// A word as Romanian counts it: "1 comparație", "2 comparații", "20 de comparații".
struct CountedNoun {
  std::string_view one;
  std::string_view many;
};

// One cell of the cost: a formula in n and its value for this n (no value where there is no
// exact one to give).
struct CostFormula {
  std::string_view text;
  double (*value)(int n) = nullptr;
};

struct LessonCostCase {
  std::string_view name;   // "cel mai bun caz"
  std::string_view order;  // "O(n)"
  CostFormula comparisons;
  CostFormula moves;
};

struct LessonScript {
  std::string_view title;
  std::span<const std::string_view> listing;
  // The same code in the exam's pseudocode: ← for assignment, "pentru … execută", "cât timp
  // … execută", "dacă … atunci … altfel", each block drawn with the exam's bracket lines.
  std::span<const std::string_view> pseudocode;
  std::span<const LessonStep> steps;
  // What the method counts besides comparisons; an empty noun where it counts nothing else.
  CountedNoun moves;
  // What the marked part of the vector is.
  std::string_view markedMeaning;
  std::span<const LessonCostCase> cost;
};
