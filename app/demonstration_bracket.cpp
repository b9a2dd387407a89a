#include "app/demonstration_bracket.h"

#include "app/music_tracks.h"
#include "chart/lesson_listener.h"
#include "platform/animation_leave.h"
#include "platform/graphics.h"
#include "sound/background_music.h"
#include "vector/working_vector.h"

void RunDemonstrationBracket(Demonstration demo, ElementBuffer& buffer) {
  StopTrack();
  PlayTrack(kDemonstrationTrack);
  // A copy, so that no demonstration sorts the vector the user typed.
  buffer = SortVector.elements;
  try {
    LeavableAnimation leavable;
    demo(SortVector.count, buffer);
  } catch (const AnimationLeft&) {
    // Esc in the animation: back to the menu as from the closing prompt. Nothing the
    // demonstration holds outlives it but `buffer`, a copy, and the screen, cleared below.
  }
  CloseLesson();
  StopTrack();
  PlayTrack(kMenuTrack);
  ClearDevice();
}
