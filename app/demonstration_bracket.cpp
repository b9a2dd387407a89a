#include "app/demonstration_bracket.h"

#include "app/music_tracks.h"
#include "chart/lesson_listener.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/replayable_run.h"
#include "platform/console/animation_leave.h"
#include "platform/console/move_replay.h"
#include "sound/background_music.h"

void RunDemonstrationBracket(const BoundDemonstration& demo, const WorkingVector& vector,
                             ElementBuffer& copy) {
  StopTrack();
  PlayTrack(kDemonstrationTrack);
  // What the demonstration reads, kept as it starts, so that every run of it again (a move
  // back) starts from the same; `demo` holds anything else by value.
  const WorkingVector start = vector;
  try {
    LeavableAnimation leavable;
    RunReplayable([&] {
      // A copy, so that no demonstration sorts the vector the user typed.
      copy = start.elements;
      demo(start.count, copy);
    });
  } catch (const AnimationLeft&) {
    // Esc in the animation: back to the menu as from the closing prompt. Nothing the
    // demonstration holds outlives it but `copy`, and the screen, cleared below.
  }
  CloseLesson();
  StopTrack();
  PlayTrack(kMenuTrack);
  ClearDevice();
}
