/*
 * Stops a demonstration before a move to pose a question, reads the answer from the keys, judges
 * it and keeps the score up to a closing summary. The calls come in the order Opened, Ask before
 * the moves asked about, Ended, and may come again when the demonstration is run anew to reach an
 * earlier move. The members that outlive such a run (furthest_, timed_, hundredths_) keep a second
 * pass from asking or timing twice. The methods change one shared display_, and Show hands it on
 * with the current score.
 */
#include "chart/exercise.h"

#include <algorithm>

#include "platform/console/animation_leave.h"
#include "platform/console/move_replay.h"
#include "platform/runtime/keyboard.h"
#include "platform/runtime/notice.h"

namespace {

// 1:02:03.04 gives ((60 + 2) * 60 + 3) * 100 + 4 = 372304. The count starts again from 0 at
// midnight, which Ended allows for.
long long HundredthsOfDay(const TimeOfDay& time) {
  return ((time.hours * 60LL + time.minutes) * 60 + time.seconds) * 100 + time.hundredths;
}

// False also where the console has no replay; questions_ then stays 0 and the headings name no
// total.
bool Counting() {
  const MoveReplay* replay = ActiveConsole().Replay();
  return replay != nullptr && replay->Counting();
}

// The page's name of what a question takes (ExerciseDisplay::answers).
std::string AnswersOf(LessonAsk ask) {
  switch (ask) {
    case LessonAsk::kPair:
    case LessonAsk::kFirst:
    case LessonAsk::kSecond: return "bars";
    case LessonAsk::kYes:
    case LessonAsk::kNo: return "yesno";
    case LessonAsk::kCount: return "count";
    case LessonAsk::kLeft:
    case LessonAsk::kRight:
    case LessonAsk::kHere: return "side";
    case LessonAsk::kNothing: break;
  }
  return {};
}

// How many bars the answer takes; 0 means the question is not answered on the bars, so no marker
// is shown and no bar is picked.
int Picks(LessonAsk ask) {
  if (ask == LessonAsk::kPair) return 2;
  return ask == LessonAsk::kFirst || ask == LessonAsk::kSecond ? 1 : 0;
}

std::string Hint(const PosedQuestion& question) {
  switch (question.ask) {
    case LessonAsk::kPair: return "← → și Spațiu (sau cifra poziției): alege două bare";
    case LessonAsk::kFirst:
    case LessonAsk::kSecond: return "← → și Spațiu (sau cifra poziției): alege o bară";
    case LessonAsk::kYes:
    case LessonAsk::kNo: return "D = Da, N = Nu";
    case LessonAsk::kCount: return "Scrie numărul, apoi Enter";
    case LessonAsk::kLeft:
    case LessonAsk::kRight:
    case LessonAsk::kHere: return "← în stânga, → în dreapta, Enter: aici se încheie";
    case LessonAsk::kNothing: break;
  }
  return {};
}

// A pair is named from left to right whatever its order in the question: first 5 and second 2 give
// "a[2] și a[5]". For kSecond the position is also in `first`, where Lesson::Pose puts it.
std::string AnswerWords(const PosedQuestion& question) {
  switch (question.ask) {
    case LessonAsk::kPair:
      return "a[" + std::to_string(std::min(question.first, question.second)) + "] și a[" +
             std::to_string(std::max(question.first, question.second)) + "]";
    case LessonAsk::kFirst:
    case LessonAsk::kSecond: return "poziția " + std::to_string(question.first);
    case LessonAsk::kYes:
    case LessonAsk::kNo: return question.yes ? "Da" : "Nu";
    case LessonAsk::kCount: return std::to_string(question.count);
    case LessonAsk::kLeft: return "în stânga";
    case LessonAsk::kRight: return "în dreapta";
    case LessonAsk::kHere: return "aici se încheie";
    case LessonAsk::kNothing: break;
  }
  return {};
}

}  // namespace

// Parts of a second are dropped and a negative time counts as 0: 6549 hundredths are 65 whole
// seconds, so "1 min 5 s".
std::string DurationWords(long long hundredths) {
  const long long seconds = std::max(0LL, hundredths) / 100;
  if (seconds < 60) return std::to_string(seconds) + " s";
  return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
}

void Exercise::Opened(const LessonScript& script) {
  title_ = script.title;
  // A counting run starts from zero, so that a second one replaces the total instead of adding to
  // it.
  if (Counting()) questions_ = 0;
  // The clock starts once, at the first run that is seen; a later run of the same demonstration
  // keeps that start.
  if (!timed_ && !CatchingUp()) {
    timed_ = true;
    started_ = ActiveConsole().Now();
  }
  Show();
}

void Exercise::Ask(const PosedQuestion& question) {
  if (CatchingUp()) {
    if (Counting()) ++questions_;
    return;
  }
  // Without a replay there is no move number to go by, so the questions themselves are numbered.
  const std::optional<ReplayStanding> replay = ReplayInForce();
  // The move asked about is the one about to begin.
  const int move = replay ? replay->begun + 1 : ++ownMoves_;
  if (move <= furthest_) return;  // answered before a move back
  furthest_ = move;

  display_.summary = false;
  // A correction stays above the next question, so the student can still read it; after a right
  // answer nothing is carried over.
  display_.earlier = display_.wrong ? display_.lines : std::vector<std::string>{};
  display_.wrong = false;
  display_.answer.clear();
  display_.picked.clear();
  display_.marker = Picks(question.ask) > 0 ? 1 : 0;
  const std::string heading =
      questions_ > 0 ? "Întrebarea " + std::to_string(asked_ + 1) + " din " + std::to_string(questions_)
                     : "Întrebarea " + std::to_string(asked_ + 1);
  display_.lines = {heading, question.text, Hint(question)};
  display_.answers = AnswersOf(question.ask);
  Show();

  // Esc leaves by an exception from here, before asked_ rises, so a question left unanswered does
  // not count in the score.
  const bool right = ReadAnswer(question);
  ++asked_;
  display_.answers.clear();
  display_.marker = 0;
  display_.earlier.clear();
  if (right) {
    ++right_;
    display_.lines = {"Corect"};
  } else {
    wrongMoves_.push_back(move);
    display_.wrong = true;
    display_.lines = {"Greșit", "Răspunsul corect: " + AnswerWords(question) + "."};
    if (!question.why.empty()) display_.lines.push_back(question.why);
    if (Picks(question.ask) > 0) {
      display_.answer = {question.first};
      if (question.ask == LessonAsk::kPair) display_.answer.push_back(question.second);
    }
  }
  Show();
}

// Loops until an answer is complete or Esc throws. Keys that mean nothing to the question are
// passed over. A scan code and a character can share a number, so the tests look at `scan` as well
// as at `key`.
bool Exercise::ReadAnswer(const PosedQuestion& question) {
  const int picks = Picks(question.ask);
  // Index of the hint in the three lines Ask has set: heading, question, hint. The typed count
  // goes right after it.
  const size_t hint = 2;
  std::string typed;
  for (;;) {
    const uint8_t key = ReadKey();
    const bool scan = LastKeyWasScanCode();
    if (key == 0 && !scan) continue;  // an extended key's first code; its scan code follows
    if (!scan && key == kKeyEsc) throw AnimationLeft{};
    if (picks > 0) {
      int pick = 0;
      if (scan && (key == kScanLeft || key == kScanRight)) {
        // The upper bound is held at 1 or more because std::clamp needs it no lower than the lower
        // bound.
        display_.marker =
            std::clamp(display_.marker + (key == kScanLeft ? -1 : 1), 1, std::max(question.n, 1));
      } else if (!scan && (key == ' ' || key == kKeyEnter)) {
        pick = display_.marker;
      } else if (!scan && key >= '0' && key <= '9') {
        // 0 stands for position 10, which has no digit of its own.
        pick = key == '0' ? 10 : key - '0';
      }
      // A pick past the last bar is ignored: with n = 6 the key 8 does nothing. When the key only
      // moved the marker, pick is still 0 and nothing is picked.
      if (pick >= 1 && pick <= question.n) {
        const auto found = std::find(display_.picked.begin(), display_.picked.end(), pick);
        if (found != display_.picked.end()) {
          display_.picked.erase(found);  // picked again: taken back
        } else {
          display_.picked.push_back(pick);
        }
        display_.marker = pick;
      }
      // The last pick needed answers at once, with no confirming key. The picks stay in display_,
      // so they are shown along with the verdict.
      if (static_cast<int>(display_.picked.size()) == picks) {
        if (picks == 1) return display_.picked[0] == question.first;
        // The order of picking does not matter: 5 then 2 answers the same as 2 then 5.
        const int low = std::min(display_.picked[0], display_.picked[1]);
        const int high = std::max(display_.picked[0], display_.picked[1]);
        return low == std::min(question.first, question.second) &&
               high == std::max(question.first, question.second);
      }
    } else if (question.ask == LessonAsk::kYes || question.ask == LessonAsk::kNo) {
      if (scan) continue;
      if (key == 'd' || key == 'D') return question.yes;
      if (key == 'n' || key == 'N') return !question.yes;
    } else if (question.ask == LessonAsk::kLeft || question.ask == LessonAsk::kRight ||
               question.ask == LessonAsk::kHere) {
      if (scan && key == kScanLeft) return question.ask == LessonAsk::kLeft;
      if (scan && key == kScanRight) return question.ask == LessonAsk::kRight;
      if (!scan && (key == kKeyEnter || key == ' ')) return question.ask == LessonAsk::kHere;
    } else if (question.ask == LessonAsk::kCount && !scan) {
      // Three digits at most keep std::stoi within range, and Enter on an empty entry is ignored,
      // so it never gets an empty string.
      if (key >= '0' && key <= '9' && typed.size() < 3) typed += static_cast<char>(key);
      if (key == kKeyBackspace && !typed.empty()) typed.pop_back();
      if (key == kKeyEnter && !typed.empty()) return std::stoi(typed) == question.count;
      // Cuts off the entry line of the key before, so that the new one replaces it instead of
      // piling up.
      display_.lines.resize(hint + 1);
      display_.lines.push_back("Răspuns: " + typed + "_");
    }
    Show();
  }
}

void Exercise::Ended() {
  if (CatchingUp()) return;
  // The time is taken at the first ending; going back and reaching the end again shows the summary
  // with the same time.
  if (hundredths_ < 0) {
    // Adding a day and taking the remainder carries the time over midnight: from 23:59:30
    // (8637000) to 0:00:10 (1000) the difference is -8636000, plus 8640000 is 4000, so 40 s.
    const long long day = 24LL * 60 * 60 * 100;
    hundredths_ =
        timed_ ? (HundredthsOfDay(ActiveConsole().Now()) - HundredthsOfDay(started_) + day) % day : 0;
  }
  ShowSummary();
}

// Clears what a question or verdict left in display_, since the same object carries the summary.
void Exercise::ShowSummary() {
  display_.summary = true;
  display_.earlier.clear();
  display_.wrong = false;
  display_.marker = 0;
  display_.picked.clear();
  display_.answer.clear();
  std::string wrong;
  for (const int move : wrongMoves_) wrong += (wrong.empty() ? "" : ", ") + std::to_string(move);
  display_.lines = {
      "Exercițiu încheiat: " + ScoreWords(right_, asked_), "Timp: " + DurationWords(hundredths_),
      wrong.empty() ? std::string("Niciun răspuns greșit.")
                    : (wrongMoves_.size() == 1 ? "Greșit la pasul " : "Greșit la pașii ") + wrong + ".",
      "Home, End, ← →: revezi pașii; altă tastă încheie."};
  display_.result = ResultLine();
  Show();
}

// Before the end hundredths_ is -1, which DurationWords turns into "0 s".
std::string Exercise::ResultLine() const {
  std::string line = title_ + ": " + ScoreWords(right_, asked_) + ", în " + DurationWords(hundredths_);
  if (!wrongMoves_.empty()) {
    line += wrongMoves_.size() == 1 ? "; greșit la pasul " : "; greșit la pașii ";
    for (size_t i = 0; i < wrongMoves_.size(); ++i) line += (i ? ", " : "") + std::to_string(wrongMoves_[i]);
  }
  return line;
}

void Exercise::Show() {
  display_.active = true;  // the score stands from the first thing shown to the end
  display_.right = right_;
  display_.asked = asked_;
  ShowExercise(display_);
}
