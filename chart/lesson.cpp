/*
 * Turns the steps a demonstration announces into the view that the lesson display shows: the
 * running lines, variables, counts and sentence of the moment. Open starts a script, Hear takes
 * its steps one by one and Close ends it; between demonstrations Preview and Compare fill the same
 * view_. What a step finds out waits in outcome_ and is told with the next step, so Hear first
 * settles the earlier outcome and then its own step. Where an asker is set, Hear calls it once the
 * new view is built but before it is shown.
 */
#include "chart/lesson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/console/control_status.h"
#include "platform/console/move_replay.h"

namespace {

constexpr CountedNoun kComparisons{"comparație", "comparații"};

// A whole number as it is, anything else with one decimal after a comma: "45", "22,5".
std::string NumberText(double value) {
  // The small tolerance lets a value that rounding errors left just beside a whole number still
  // print as whole.
  if (std::abs(value - std::round(value)) < 1e-9) return std::to_string(std::lround(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

// A text "n - 1" worth 9 gives "n - 1 = 9". A text that already is its value stays alone, so a
// constant 0 reads "0" and not "0 = 0". A formula with no function to compute it shows its text
// only.
std::string CostCell(const CostFormula& formula, int n) {
  std::string cell(formula.text);
  if (formula.value == nullptr) return cell;
  const std::string value = NumberText(formula.value(n));
  if (cell == value) return cell;
  return cell + " = " + value;
}

// "pasul k din N" while the demonstration can go back, as the window's title says it.
std::string ReplayStepText(bool moveComes) {
  const std::optional<ReplayStanding> replay = ReplayInForce();
  if (!replay) return {};
  // A move's step is heard just before the move begins; before the first move and after
  // the last, the first and the last are the ones under way.
  const int move = std::clamp(replay->begun + (moveComes ? 1 : 0), 1, std::max(replay->moves, 1));
  // With 3 moves begun, a step that announces a move says 4 and the closing one says 3. The upper
  // bound of at least 1 keeps the clamp valid while the number of moves is 0.
  return StepWords(move, replay->moves);
}

}  // namespace

// 19, 101 and 119 take no "de"; 20, 100 and 120 do. 0 takes the plural without it.
std::string CountOf(int count, const CountedNoun& noun) {
  if (count == 1) return "1 " + std::string(noun.one);
  // From 20 on, Romanian puts "de" between a number and its noun (but 101 to 119 go without).
  const bool withDe = count % 100 >= 20 || (count != 0 && count % 100 == 0);
  return std::to_string(count) + (withDe ? " de " : " ") + std::string(noun.many);
}

// The script is kept by pointer and must outlive the lesson. comparison_ is left alone, because
// Compare may have set it for the demonstration that now begins.
void Lesson::Open(const LessonScript& script, int n) {
  script_ = &script;
  n_ = std::clamp(n, 0, kBarPositions);
  // The counts and script_ are set before CountsText reads them below.
  comparisons_ = moves_ = announcedMoves_ = 0;
  outcome_.reset();
  view_ = LessonView{};
  view_.active = true;
  view_.title = script.title;
  view_.listing.assign(script.listing.begin(), script.listing.end());
  view_.pseudocode.assign(script.pseudocode.begin(), script.pseudocode.end());
  view_.markedMeaning = script.markedMeaning;
  view_.counts = CountsText();
  view_.replayStep = ReplayStepText(false);
  if (asker_ != nullptr) asker_->Opened(script);
  ActiveLessonDisplay().Show(view_);
}

// Builds the whole new view first, then lets the asker stop on it, and shows it last. The order
// inside matters: variables before sentences, the earlier outcome before this step.
void Lesson::Hear(const LessonScript& script, int step, const LessonMarks& marks,
                  std::initializer_list<LessonVariable> variables, BarHeights elements) {
  // A step of another lesson than the one opened, or one its script lacks, says nothing.
  if (&script != script_ || step < 0 || static_cast<size_t>(step) >= script.steps.size()) return;
  const LessonStep& heard = script.steps[static_cast<size_t>(step)];

  const bool move = heard.kind != LessonStepKind::kCloses;

  view_.values.clear();
  for (int p = 1; p <= n_; ++p) view_.values.push_back(elements[p]);
  // The carried value's bar is on its way, its label already under it.
  if (heard.kind == LessonStepKind::kCarry && marks.q >= 1 && marks.q <= n_)
    view_.values[static_cast<size_t>(marks.q - 1)] = elements[marks.p];
  view_.first = marks.p;
  view_.second = marks.q;
  view_.markedFirst = marks.first;
  view_.markedLast = marks.first == 0 ? 0 : marks.last;
  // Set before any Fill, which looks names up in view_.variables. The earlier outcome's sentence
  // is thus filled with its own positions and heights but with the variables as they stand now.
  for (const LessonVariable& variable : variables) SetVariable(variable.name, variable.value);

  // What the step before found shows with this move, then what this move does.
  std::string sentence;
  std::optional<Outcome> told;
  if (outcome_) {
    // Taken out of outcome_ so that this step can leave its own there further down.
    told = *outcome_;
    outcome_.reset();
    SetRunningLines(told->outcome->lines, told->outcome->pseudocode);
    comparisons_ += told->outcome->comparisons;
    sentence = Fill(told->outcome->sentence, told->marks, BarHeights(told->elements));
  }
  const std::string outcomeSentence = sentence;
  // Replaces the lines the outcome set just above; those remain in view when this step names none.
  SetRunningLines(heard.lines, heard.pseudocode);
  comparisons_ += heard.comparisons;
  // A step with 3 moves and 2 per element adds 3 + 2 * 10 = 23 for n = 10.
  moves_ += heard.moves + heard.movesPerElement * n_;
  view_.counts = CountsText();
  view_.replayStep = ReplayStepText(move);
  if (!heard.sentence.empty())
    sentence += (sentence.empty() ? "" : " ") + Fill(heard.sentence, marks, elements);
  // A step with nothing to say leaves the sentence before it standing.
  if (!sentence.empty()) view_.sentence = sentence;
  // In an exercise the move waits for its question's answer, the panel still showing the
  // view from before it: this move's sentence, counts and lines would give the answer away.
  if (asker_ != nullptr) {
    PosedQuestion posed;
    // At most one question is posed before a move. The earlier outcome's comes first, explained by
    // the outcome's own sentence; this step's question is tried only when that one cannot be
    // posed.
    const bool asks = (told && Pose(told->outcome->question, told->marks, BarHeights(told->elements),
                                    outcomeSentence, posed)) ||
                      Pose(heard.question, marks, elements, Fill(heard.sentence, marks, elements), posed);
    if (asks) asker_->Ask(posed);
  }
  if (heard.outcome.lines.first != 0 || !heard.outcome.sentence.empty() ||
      heard.outcome.question.ask != LessonAsk::kNothing) {
    // The heights are copied because the move about to run may change them before the outcome is
    // told.
    outcome_ = Outcome{&heard.outcome, marks, {}};
    for (int p = 1; p <= kBarPositions; ++p) outcome_->elements[BarIndex(p)] = elements[p];
  }

  if (move) {
    ++announcedMoves_;
  } else {
    // The closing step takes the positions off the view and adds the totals to its sentence, so
    // the counts must be final by here.
    view_.finished = true;
    view_.first = view_.second = 0;
    view_.sentence += " În total: " + view_.counts + ".";
    WriteCost(*script_, n_);
    if (asker_ != nullptr) asker_->Ended();
    // Copied rather than moved: comparison_ stays until Close.
    view_.comparison = comparison_;
  }
  ActiveLessonDisplay().Show(view_);
}

// The comparison is dropped even when no lesson is open, so one told for a demonstration that
// never opened does not turn up in a later one.
void Lesson::Close() {
  comparison_.clear();
  if (script_ == nullptr) return;
  script_ = nullptr;
  view_.active = false;
  ActiveLessonDisplay().Show(view_);
}

void Lesson::Compare(std::vector<std::string> lines, bool atTheEnd) {
  comparison_ = std::move(lines);
  // While a demonstration runs the lines wait for its end even without `atTheEnd`, so its view is
  // not replaced midway.
  if (atTheEnd || script_ != nullptr) return;  // shown with the end of the demonstration
  // Between demonstrations: at once, until the menu previews a method again.
  view_ = LessonView{};
  view_.preview = true;
  view_.title = "Metodele comparate";
  // Emptied as it is shown, or the next demonstration would end with it too.
  view_.comparison = std::exchange(comparison_, {});
  ActiveLessonDisplay().Show(view_);
}

// With nullptr the view is left blank, neither active nor a preview.
void Lesson::Preview(const LessonScript* script) {
  if (script_ != nullptr) return;  // a demonstration runs: its own lesson stands
  LessonView preview;
  if (script != nullptr) {
    preview.preview = true;
    preview.title = script->title;
    preview.listing.assign(script->listing.begin(), script->listing.end());
    preview.pseudocode.assign(script->pseudocode.begin(), script->pseudocode.end());
  }
  view_ = std::move(preview);
  // WriteCost writes into view_, so it has to follow the assignment that replaces it. No n is
  // known here, so the formulas stand without values.
  if (script != nullptr) WriteCost(*script, std::nullopt);
  ActiveLessonDisplay().Show(view_);
}

// Puts values in place of the names in braces: "a[{p}] = {a[p]}" with p = 3 and height 7 gives
// "a[3] = 7". The names p, q, a[p] and a[q] are taken first, so a variable called the same is not
// reached. Text put in is not searched again.
std::string Lesson::Fill(std::string_view pattern, const LessonMarks& marks, BarHeights elements) const {
  // A position with no bar, such as 0 for none in play, gives "?" instead of reading outside the
  // heights.
  auto element = [&](int position) {
    return position >= 1 && position <= kBarPositions ? std::to_string(elements[position]) : std::string("?");
  };
  std::string text;
  size_t at = 0;
  while (at < pattern.size()) {
    const size_t open = pattern.find('{', at);
    const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    // Holds both when no brace is left and when one is never closed; the rest is copied as
    // written.
    if (close == std::string_view::npos) {
      text += pattern.substr(at);
      break;
    }
    text += pattern.substr(at, open - at);
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    if (name == "p") {
      text += std::to_string(marks.p);
    } else if (name == "q") {
      text += std::to_string(marks.q);
    } else if (name == "a[p]") {
      text += element(marks.p);
    } else if (name == "a[q]") {
      text += element(marks.q);
    } else {
      const auto found = std::find_if(view_.variables.begin(), view_.variables.end(),
                                      [&](const auto& variable) { return variable.first == name; });
      // A name the step did not announce stays as written, where a test finds it.
      text += found != view_.variables.end() ? std::to_string(found->second) : "{" + std::string(name) + "}";
    }
    at = close + 1;
  }
  return text;
}

// `posed` is overwritten even when the result is false, so it may be used only after true. The
// question's text goes through Fill like the sentences.
bool Lesson::Pose(const LessonQuestion& question, const LessonMarks& marks, BarHeights elements,
                  std::string why, PosedQuestion& posed) const {
  // Held to n_, the bars the student can pick, which is narrower than what Fill accepts.
  auto onBar = [&](int position) { return position >= 1 && position <= n_; };
  posed = PosedQuestion{};
  posed.ask = question.ask;
  posed.n = n_;
  posed.why = std::move(why);
  posed.text = Fill(question.text, marks, elements);
  switch (question.ask) {
    case LessonAsk::kNothing: return false;
    case LessonAsk::kPair:
      posed.first = marks.p;
      posed.second = marks.q;
      return onBar(marks.p) && onBar(marks.q) && marks.p != marks.q;
    case LessonAsk::kFirst: posed.first = marks.p; return onBar(marks.p);
    // A question on one bar has its answer in `first`, also when it is about q; Exercise compares
    // with that field alone.
    case LessonAsk::kSecond: posed.first = marks.q; return onBar(marks.q);
    case LessonAsk::kYes:
    case LessonAsk::kNo: posed.yes = question.ask == LessonAsk::kYes; return true;
    // The side is the answer itself and travels in `ask`, so there is nothing more to fill in.
    case LessonAsk::kLeft:
    case LessonAsk::kRight:
    case LessonAsk::kHere: return true;
    case LessonAsk::kCount: {
      const auto found = std::find_if(view_.variables.begin(), view_.variables.end(),
                                      [&](const auto& variable) { return variable.first == question.count; });
      // A variable not set at this move has no count to compare with, so the question is dropped.
      if (found == view_.variables.end()) return false;
      posed.count = found->second;
      return true;
    }
  }
  return false;
}

// A first line of 0 keeps the lines already marked. A last line left at 0 means a single line: 5
// and 0 mark 5 to 5.
void Lesson::SetRunningLines(LessonLines lines, LessonLines pseudocode) {
  if (lines.first == 0) return;
  view_.runningLine = lines.first;
  view_.runningLast = std::max(lines.first, lines.last);
  view_.pseudocodeLine = pseudocode.first;
  view_.pseudocodeLast = std::max(pseudocode.first, pseudocode.last);
}

// A variable keeps its place in the list and its last value while steps do not mention it.
// kNoValue removes it, and if it comes back it goes to the end.
void Lesson::SetVariable(std::string_view name, int value) {
  const auto found = std::find_if(view_.variables.begin(), view_.variables.end(),
                                  [&](const auto& variable) { return variable.first == name; });
  if (value == kNoValue) {
    if (found != view_.variables.end()) view_.variables.erase(found);
  } else if (found != view_.variables.end()) {
    found->second = value;
  } else {
    view_.variables.emplace_back(std::string(name), value);
  }
}

// A script with no noun for its moves shows the comparisons alone.
std::string Lesson::CountsText() const {
  std::string text = CountOf(comparisons_, kComparisons);
  if (script_ != nullptr && !script_->moves.many.empty()) text += ", " + CountOf(moves_, script_->moves);
  return text;
}

// Builds one heading and then one line per case. As in CountsText, the moves are left out when the
// script has no noun for them.
void Lesson::WriteCost(const LessonScript& script, std::optional<int> n) {
  view_.cost.clear();
  view_.cost.push_back(n ? "Costul pentru n = " + std::to_string(*n) + ":" : std::string("Costul:"));
  auto cell = [&](const CostFormula& formula) {
    return n ? CostCell(formula, *n) : std::string(formula.text);
  };
  for (const LessonCostCase& costCase : script.cost) {
    std::string line = std::string(costCase.name) + ", " + std::string(costCase.order) + ": " +
                       std::string(kComparisons.many) + " " + cell(costCase.comparisons);
    if (!script.moves.many.empty())
      line += ", " + std::string(script.moves.many) + " " + cell(costCase.moves);
    view_.cost.push_back(line);
  }
}
