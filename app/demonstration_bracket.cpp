#include "app/demonstration_bracket.h"

#include "app/music_tracks.h"
#include "chart/lesson_listener.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/replayable_run.h"
#include "platform/console/animation_leave.h"
#include "platform/console/move_replay.h"
#include "sound/background_music.h"
#include "vector/working_vector.h"

void RunDemonstrationBracket(Demonstration demo, ElementBuffer& buffer) {
  StopTrack();
  PlayTrack(kDemonstrationTrack);
  // What the demonstration reads, kept as it starts, so that every run of it again (a move
  // back) starts from the same.
  const WorkingVector start = SortVector;
  const uint8_t searched = SearchValue;
  try {
    LeavableAnimation leavable;
    RunReplayable([&] {
      // A copy, so that no demonstration sorts the vector the user typed.
      buffer = start.elements;
      SearchValue = searched;
      demo(start.count, buffer);
    });
  } catch (const AnimationLeft&) {
    // Esc in the animation: back to the menu as from the closing prompt. Nothing the
    // demonstration holds outlives it but `buffer`, a copy, and the screen, cleared below.
  }
  CloseLesson();
  StopTrack();
  PlayTrack(kMenuTrack);
  ClearDevice();
}
