/*
 * Runs each sorting method of both menus on one vector and turns the counts into lines of text for
 * the lesson's panel. CompareEveryMethod drives it: CountEveryMethod records a run for each of
 * ComparedMethods, then ComparisonLines finds each column's least and writes the lines. The same
 * speed goes to both, so the heading names the pace the times were taken at.
 */
#include "app/method_comparison.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/demonstration_recording.h"
#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "chart/lesson.h"

namespace {

constexpr CountedNoun kComparisons{"comparație", "comparații"};
// Each cell kept whole on one line, its mark with it: the lines wrap between the cells.
constexpr std::string_view kBest = "\u00a0★";

// Working byte by byte is sound in UTF-8, where no byte of a longer character equals a space.
std::string Unbroken(std::string text) {
  std::string out;
  for (char c : text) out += c == ' ' ? std::string("\u00a0") : std::string(1, c);
  return out;
}

// "4,2 s", one decimal after a comma.
std::string SecondsText(Micros time) {
  // 4200000 gives "4.2" and then "4,2", before the no-break space and the s.
  char text[32];
  std::snprintf(text, sizeof text, "%.1f\u00a0s", static_cast<double>(time) / 1e6);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

}  // namespace

std::vector<ComparedMethod> ComparedMethods() {
  std::vector<ComparedMethod> methods;
  // Both tests are needed: the two search rows have a lesson but no demonstration, and so stay
  // out.
  for (const MenuPage* page : {&MainMenuPage(), &OtherMethodsPage()})
    for (const MenuItem& row : page->items)
      if (row.demonstration != nullptr && row.lesson != nullptr)
        methods.push_back({row.label, row.demonstration, row.lesson});
  return methods;
}

std::vector<MethodCounts> CountEveryMethod(const WorkingVector& vector, const PauseSpeed& speed) {
  std::vector<MethodCounts> counts;
  for (const ComparedMethod& method : ComparedMethods()) {
    // A new lesson for each method, so no count carries over from the one before.
    Lesson lesson;
    const RecordedRun run = RecordDemonstration(method.demonstration, vector, speed, 0, nullptr, &lesson);
    counts.push_back({method.label, method.lesson, lesson.Comparisons(), lesson.Moves(), method.lesson->moves,
                      run.elapsed});
  }
  return counts;
}

std::vector<std::string> ComparisonLines(const std::vector<MethodCounts>& counts, const PauseSpeed& speed) {
  std::vector<std::string> lines = {"Toate metodele pe acest vector (viteza " + speed.Factor() + "):"};
  int leastComparisons = std::numeric_limits<int>::max(), leastMoves = std::numeric_limits<int>::max();
  Micros leastTime = std::numeric_limits<Micros>::max();
  for (const MethodCounts& c : counts) {
    leastComparisons = std::min(leastComparisons, c.comparisons);
    // A method that counts no moves is left out, or its zero could take the mark from the others.
    if (!c.movesNoun.many.empty()) leastMoves = std::min(leastMoves, c.moves);
    leastTime = std::min(leastTime, c.time);
  }
  // A second pass, since a mark can be given only once every method's figures are known.
  for (const MethodCounts& c : counts) {
    std::string line = std::string(c.label) + ": " + Unbroken(CountOf(c.comparisons, kComparisons));
    if (c.comparisons == leastComparisons) line += kBest;
    if (!c.movesNoun.many.empty()) {
      line += ", " + Unbroken(CountOf(c.moves, c.movesNoun));
      if (c.moves == leastMoves) line += kBest;
    }
    line += ", " + SecondsText(c.time);
    // Compared in whole units, not as shown: 4210000 and 4240000 both read "4,2 s", yet only the
    // first can be marked.
    if (c.time == leastTime) line += kBest;
    lines.push_back(std::move(line));
  }
  return lines;
}

void CompareEveryMethod(const WorkingVector& vector, bool atTheEnd) {
  PauseSpeed speed;
  speed.SetHalvings(ActiveConsole().SpeedHalvings());
  ActiveLessonListener().Compare(ComparisonLines(CountEveryMethod(vector, speed), speed), atTheEnd);
}
