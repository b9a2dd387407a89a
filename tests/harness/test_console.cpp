#include "tests/harness/test_console.h"

#include <algorithm>

TestConsole::TestConsole() = default;

void TestConsole::Type(std::string_view keys) {
  for (char c : keys) script_.push_back(Keystroke{static_cast<uint8_t>(c), 0});
}

void TestConsole::TypeExtended(uint8_t scan) { script_.push_back(Keystroke{0, scan}); }
void TestConsole::TypeKeystroke(Keystroke key) { script_.push_back(key); }

void TestConsole::PressAtPause(uint64_t pause, KeyStrokeEvents press) {
  scheduled_.push_back({false, pause, std::move(press)});
}

void TestConsole::PressAtMark(uint64_t mark, KeyStrokeEvents press) {
  scheduled_.push_back({true, mark, std::move(press)});
}

void TestConsole::PressAfterMark(uint64_t mark, Micros after, KeyStrokeEvents press) {
  scheduled_.push_back({true, mark, std::move(press), after});
}

void TestConsole::PressNow(KeyStrokeEvents press) {
  for (ConsoleEvent& event : press) events_.due.push_back(std::move(event));
}

void TestConsole::PressWhenFrozen(KeyStrokeEvents press) {
  // No text: a frozen program takes none, and the key's own text is swallowed.
  for (ConsoleEvent& event : press)
    if (event.kind != ConsoleEvent::Kind::Text) events_.whenFrozen.push_back(std::move(event));
}

size_t TestConsole::PressesLeft() const {
  return scheduled_.size() + events_.due.size() + events_.whenFrozen.size() + events_.timed.size();
}

void TestConsole::Release(bool atMark, uint64_t number) {
  auto due = [&](const Scheduled& s) { return s.atMark == atMark && s.number == number; };
  for (Scheduled& s : scheduled_) {
    if (!due(s)) continue;
    if (s.after == 0) {
      PressNow(std::move(s.press));
      continue;
    }
    const Micros at = clock_.now + s.after;
    auto later = std::find_if(events_.timed.begin(), events_.timed.end(),
                              [&](const Events::Timed& t) { return t.at > at; });
    events_.timed.insert(later, {at, std::move(s.press)});
  }
  scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), due), scheduled_.end());
}

bool TestConsole::OpenScreen() {
  screenOpen = screenAvailable;
  if (screenOpen) core_.GoFullScreenIfAsked();
  return screenAvailable;
}

void TestConsole::CloseScreen() { screenOpen = false; }

void TestConsole::Pause(uint16_t ms) {
  if (core_.Replay().CatchingUp()) {
    core_.Pause(ms);
    return;
  }
  if (onPause) onPause(elapsedMs, ms);
  // The press is queued under the number this pause has before Count raises it, so the first pause
  // is 0.
  Release(false, pauseCount);
  const Micros start = clock_.now;
  const Micros frozenBefore = core_.FrozenMicros();
  // The pause's own time counts however it ends: an Esc that leaves the animation, or a
  // script that ends while it stands frozen.
  struct Count {
    TestConsole& console;
    Micros start, frozenBefore;
    ~Count() {
      // If the clock moves 1,100,000 us while FrozenMicros grows by 1,000,000, the pause counts as
      // 100,000 us.
      Micros own = console.clock_.now - start - (console.core_.FrozenMicros() - frozenBefore);
      console.elapsedMicros += static_cast<uint64_t>(own);
      // Derived from the exact total, so fractions add up: two pauses of 600 us make 1 ms.
      console.elapsedMs = console.elapsedMicros / 1000;
      ++console.pauseCount;
    }
  } count{*this, start, frozenBefore};
  core_.Pause(ms);
}

void TestConsole::MarkMoveBegins() {
  const MoveReplay& replay = core_.Replay();
  // With a Target of 5, a mark at Move 3 goes by unseen (4 < 5), while one at Move 4 is reported
  // and counted.
  if (replay.CatchingUp() && replay.Move() + 1 < replay.Target()) {
    core_.MarkMoveBegins();
    return;
  }
  if (onMark) onMark(markCount);
  Release(true, markCount);
  ++markCount;
  core_.MarkMoveBegins();
}

void TestConsole::WaitForKeystroke() {
  if (onKeyWait) onKeyWait();
  core_.WaitForKeystroke();
}

void TestConsole::FeedScriptKey() {
  if (script_.empty()) throw KeyScriptEnded{};
  core_.TypeAhead().Push(script_.front());
  script_.pop_front();
}

void TestConsole::Terminate(int exitCode) { throw ProgramExit{exitCode}; }

void TestConsole::Events::ReleaseTimed() {
  while (!timed.empty() && timed.front().at <= console_.clock_.now) {
    console_.PressNow(std::move(timed.front().press));
    timed.pop_front();
  }
}

bool TestConsole::Events::Poll(ConsoleEvent& event) {
  ReleaseTimed();
  if (due.empty()) return false;
  event = std::move(due.front());
  due.pop_front();
  return true;
}

bool TestConsole::Events::Wait(ConsoleEvent& event, Micros) {
  if (Poll(event)) return true;
  if (console_.core_.Frozen()) {
    if (console_.onFrozen) console_.onFrozen();
    // A press due at a time comes when it does, unless one given to the freeze comes first.
    if (!timed.empty() && (whenFrozen.empty() || timed.front().at <= console_.clock_.now + kFrozenLapse)) {
      console_.clock_.now = std::max(console_.clock_.now, timed.front().at);
      return Poll(event);
    }
    if (whenFrozen.empty()) throw KeyScriptEnded{};
    console_.clock_.now += kFrozenLapse;
    event = std::move(whenFrozen.front());
    whenFrozen.pop_front();
    return true;
  }
  // A key wait with nothing pressed: the script's next keystroke arrives.
  console_.FeedScriptKey();
  return false;
}
