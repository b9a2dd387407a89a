#include "app/demonstration_bracket.h"

#include "platform/graphics.h"
#include "sound/background_music.h"
#include "vector/working_vector.h"

TrackSwitches MenuMusic{PlayTrack, StopTrack};

void RunDemonstrationBracket(Demonstration demo, ElementBuffer& buffer) {
  MenuMusic.stop();
  MenuMusic.play(kDemonstrationTrack);
  // A copy, so that no demonstration sorts the vector the user typed.
  buffer = SortVector.elements;
  demo(SortVector.count, buffer);
  MenuMusic.stop();
  MenuMusic.play(kMenuTrack);
  ClearDevice();
}
