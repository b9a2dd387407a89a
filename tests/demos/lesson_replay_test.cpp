// The lesson's "pasul k din N" in a demonstration that can go back, for every method: at
// every shown pause it is the step the window's title gives; at a move reached by Home and
// steps on, or by End and steps back, it is that move's, and the whole lesson there (code
// line, counts, sentence) is the one that move had going forward; and a lesson listening
// changes neither the screens, nor the moves, nor the virtual time of a run.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/demonstration_bracket.h"
#include "chart/lesson.h"
#include "demos/demos.h"
#include "platform/console/control_status.h"
#include "tests/demos/demo_fixture.h"

namespace {

constexpr uint8_t kSearchedValue = 40;

using Method = NamedDemonstration;

// Falling, and with equal values (the search finds 40 in one and misses it in the other).
const std::vector<std::vector<int>> kVectors = {
    {90, 70, 50, 30, 10},
    {40, 20, 40, 20, 40, 7},
};

struct Trace {
  // The lesson as each shown move began, and wherever the run stood frozen, with the title.
  std::vector<LessonView> atMarks;
  std::vector<LessonView> frozen;
  std::vector<std::string> frozenStatus;
  // Shown pauses where the lesson's step was not the one the title gave.
  std::vector<std::string> stepsApart;
  size_t pausesLookedAt = 0;
  std::optional<LessonView> atPrompt;
  std::vector<uint8_t> promptScreen;
  uint64_t elapsed = 0;
  uint64_t marks = 0;
};

Trace Traced(const Method& method, const std::vector<int>& values, bool withLesson,
             const std::function<void(TestConsole&)>& presses = nullptr) {
  Harness h;
  const WorkingVector vector = WorkingVectorOf(values);
  Lesson lesson;
  std::optional<LessonListening> listening;
  if (withLesson) listening.emplace(lesson);
  Trace t;
  h.console.Type("  ");  // for the closing prompt (and the counting sort's sorted vector)
  h.console.onMark = [&](uint64_t) { t.atMarks.push_back(lesson.View()); };
  h.console.onFrozen = [&] {
    t.frozen.push_back(lesson.View());
    t.frozenStatus.push_back(h.console.ControlStatus());
  };
  h.console.onPause = [&](uint64_t, uint16_t) {
    // Before the first move the title has not been told a step yet.
    if (h.console.markCount == 0 || !lesson.View().active) return;
    ++t.pausesLookedAt;
    if (lesson.View().replayStep != h.console.ControlStatus())
      t.stepsApart.push_back("\"" + lesson.View().replayStep + "\" at \"" + h.console.ControlStatus() + "\"");
  };
  h.console.onKeyWait = [&] {
    if (!t.atPrompt) {
      t.atPrompt = lesson.View();
      t.promptScreen = Snapshot();
    }
  };
  if (presses) presses(h.console);
  ElementBuffer buffer;
  try {
    RunDemonstrationBracket(method.Searching(kSearchedValue), vector, buffer);
  } catch (const KeyScriptEnded&) {
    ADD_FAILURE() << "the run waited for more presses than it was given";
  }
  t.elapsed = h.console.elapsedMicros;
  t.marks = h.console.markCount;
  return t;
}

TEST(LessonReplayStep, RunningForwardItIsTheTitlesStepAtEveryPause) {
  ForEveryDemonstrationOn(kVectors, [](const Method& method, const std::vector<int>& values) {
    const Trace plain = Traced(method, values, true);
    const size_t n = plain.atMarks.size();
    ASSERT_GE(n, 1u);
    EXPECT_GT(plain.pausesLookedAt, 0u);
    EXPECT_TRUE(plain.stepsApart.empty()) << testing::PrintToString(plain.stepsApart);
    for (size_t move = 1; move <= n; ++move)
      EXPECT_EQ(plain.atMarks[move - 1].replayStep, StepWords(static_cast<int>(move), static_cast<int>(n)));
    ASSERT_TRUE(plain.atPrompt.has_value());
    EXPECT_TRUE(plain.atPrompt->finished);
    EXPECT_EQ(plain.atPrompt->replayStep, StepWords(static_cast<int>(n), static_cast<int>(n)));

    const Trace unheard = Traced(method, values, false);
    EXPECT_EQ(unheard.elapsed, plain.elapsed) << "the lesson takes no virtual time";
    EXPECT_EQ(unheard.marks, plain.marks);
    EXPECT_EQ(unheard.promptScreen, plain.promptScreen);
  });
}

TEST(LessonReplayStep, AtAMoveGoneToItIsThatMovesStepAndTheLessonItHadGoingForward) {
  ForEveryDemonstrationOn(kVectors, [](const Method& method, const std::vector<int>& values) {
    const Trace plain = Traced(method, values, true);
    const size_t n = plain.atMarks.size();
    ASSERT_GE(n, 1u);
    const auto expectAt = [&](const Trace& t, size_t at, size_t move) {
      SCOPED_TRACE("frozen at move " + std::to_string(move));
      ASSERT_LT(at, t.frozen.size());
      const std::string step = StepWords(static_cast<int>(move), static_cast<int>(n));
      EXPECT_EQ(t.frozen[at].replayStep, step);
      EXPECT_EQ(t.frozenStatus[at], "oprit - " + step);
      EXPECT_EQ(t.frozen[at], plain.atMarks[move - 1]);
    };

    // Home at the first pause, then on one move at a time.
    const Trace on = Traced(method, values, true, [&](TestConsole& c) {
      c.PressAtPause(0, PressOfKey(hid::kHome));
      for (size_t i = 1; i < n; ++i) c.PressWhenFrozen(PressOfKey(hid::kRight));
      c.PressWhenFrozen(PressOfSpace());
    });
    ASSERT_EQ(on.frozen.size(), n);
    for (size_t move = 1; move <= n; ++move) expectAt(on, move - 1, move);

    // End, then back one move at a time to the first.
    const Trace back = Traced(method, values, true, [&](TestConsole& c) {
      c.PressAtPause(0, PressOfKey(hid::kEnd));
      for (size_t i = 1; i < n; ++i) c.PressWhenFrozen(PressOfKey(hid::kLeft));
      c.PressWhenFrozen(PressOfLetter('q'));
    });
    ASSERT_EQ(back.frozen.size(), n);
    for (size_t i = 0; i < n; ++i) expectAt(back, i, n - i);
    ASSERT_TRUE(back.atPrompt.has_value());
    EXPECT_EQ(*back.atPrompt, *plain.atPrompt) << "the totals after going back are a plain run's";
  });
}

}  // namespace
