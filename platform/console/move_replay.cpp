#include "platform/console/move_replay.h"

#include <random>

#include "platform/bgi/graphics.h"
#include "platform/console/console.h"
#include "platform/runtime/delay.h"

void MoveReplay::Begin() {
  active_ = true;
  move_ = moves_ = 0;
  target_ = kToTheEnd;
}

void MoveReplay::End() {
  active_ = false;
  move_ = moves_ = target_ = 0;
}

void MoveReplay::Counted() {
  moves_ = move_;
  target_ = 0;
}

bool MoveReplay::MoveBegins() {
  ++move_;
  if (target_ == 0 || move_ < target_) return false;
  target_ = 0;
  return true;
}

bool CatchingUp() {
  const MoveReplay* replay = ActiveConsole().Replay();
  return replay && replay->CatchingUp();
}

std::optional<ReplayStanding> ReplayInForce() {
  const MoveReplay* replay = ActiveConsole().Replay();
  if (!replay || !replay->Ready()) return std::nullopt;
  return ReplayStanding{replay->Move(), replay->Moves()};
}

namespace {

// The replay lasts as long as the demonstration, however it is left (its end, Esc, a quit).
class ReplayScope {
 public:
  explicit ReplayScope(MoveReplay& replay) : replay_(replay) { replay_.Begin(); }
  ~ReplayScope() { replay_.End(); }
  ReplayScope(const ReplayScope&) = delete;
  ReplayScope& operator=(const ReplayScope&) = delete;

 private:
  MoveReplay& replay_;
};

}  // namespace

void RunReplayable(const std::function<void()>& fromStart) {
  MoveReplay* replay = ActiveConsole().Replay();
  if (!replay || replay->Active()) {
    fromStart();
    return;
  }
  const GraphicsSnapshot picture = TakeGraphicsSnapshot();
  const std::mt19937 random = RandomGeneratorState();
  auto restart = [&] {
    RestoreGraphicsSnapshot(picture);
    RestoreRandomGenerator(random);
    replay->RunBegins();
  };
  ReplayScope scope(*replay);
  try {
    fromStart();
  } catch (const ReplayRunEnded&) {
  }
  replay->Counted();
  for (;;) {
    restart();
    try {
      fromStart();
      return;
    } catch (const ReplayFromStart&) {
      // Again from the start, caught up to the move asked for.
    } catch (const ReplayRunEnded&) {
      // A catch-up past the last move: shown from the start instead.
      replay->CatchUpTo(0);
    }
  }
}
