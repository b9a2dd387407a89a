#include "platform/bgi/replayable_run.h"

#include <random>

#include "platform/bgi/graphics.h"
#include "platform/console/console.h"
#include "platform/console/move_replay.h"
#include "platform/runtime/random.h"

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

void RunReplayable(const std::function<void()>& fromStart, const GifWriter& writeGif,
                   const std::string& name) {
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
  replay->SetWritesGifs(static_cast<bool>(writeGif));
  replay->SetName(name);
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
      // Again from the start, caught up to the move asked for; first, where a GIF was asked
      // for, its run from the same start.
      if (const auto asked = replay->TakeGifAsked(); asked && writeGif) {
        restart();
        replay->NoticeAfterCatchUp(writeGif(asked->fromMove, asked->speedHalvings));
      }
    } catch (const ReplayRunEnded&) {
      // A catch-up past the last move: shown from the start instead.
      replay->CatchUpTo(0);
    }
  }
}
