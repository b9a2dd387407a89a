#include "app/demonstration_bracket.h"

#include "app/music_tracks.h"
#include "platform/graphics.h"
#include "sound/background_music.h"
#include "vector/working_vector.h"

void RunDemonstrationBracket(Demonstration demo, ElementBuffer& buffer) {
  StopTrack();
  PlayTrack(kDemonstrationTrack);
  // A copy, so that no demonstration sorts the vector the user typed.
  buffer = SortVector.elements;
  demo(SortVector.count, buffer);
  StopTrack();
  PlayTrack(kMenuTrack);
  ClearDevice();
}
