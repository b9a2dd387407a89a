#include "app/demonstration_bracket.h"

#include "app/method_comparison.h"
#include "app/music_tracks.h"
#include "chart/lesson_listener.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/replayable_run.h"
#include "platform/console/animation_leave.h"
#include "platform/console/move_replay.h"
#include "sound/background_music.h"

#if ALGORITMI_WRITES_PICTURES
#include "app/demonstration_gif.h"
#include "platform/base/pictures_folder.h"
#include "platform/picture/picture_files.h"
#endif

namespace {

GifWriter GifWriterFor(const BoundDemonstration& demo, const WorkingVector& start, std::string_view method) {
#if ALGORITMI_WRITES_PICTURES
  return [&demo, &start, method](int fromMove, int speedHalvings) {
    PauseSpeed speed;
    speed.SetHalvings(speedHalvings);
    const DemonstrationGif gif = MakeDemonstrationGif(demo, start, speed, fromMove);
    if (!gif.bytes) return std::string("GIF-ul nu a putut fi făcut");
    return WritePictureFile(PicturesFolder(), PictureFileNameNow(method, "gif"), *gif.bytes, "GIF");
  };
#else
  // The page offers its own download instead.
  (void)demo, (void)start, (void)method;
  return {};
#endif
}

}  // namespace

void RunDemonstrationBracket(const BoundDemonstration& demo, const WorkingVector& vector, ElementBuffer& copy,
                             std::string_view method) {
  StopTrack();
  PlayTrack(kDemonstrationTrack);
  // What the demonstration reads, kept as it starts, so that every run of it again (a move
  // back) starts from the same; `demo` holds anything else by value.
  const WorkingVector start = vector;
  // The lesson's conclusion, shown with its end: every method on the same vector.
  CompareEveryMethod(start, true);
  try {
    LeavableAnimation leavable;
    RunReplayable(
        [&] {
          // A copy, so that no demonstration sorts the vector the user typed.
          copy = start.elements;
          demo(start.count, copy);
        },
        GifWriterFor(demo, start, method), std::string(method));
  } catch (const AnimationLeft&) {
    // Esc in the animation: back to the menu as from the closing prompt. Nothing the
    // demonstration holds outlives it but `copy`, and the screen, cleared below.
  }
  CloseLesson();
  StopTrack();
  PlayTrack(kMenuTrack);
  ClearDevice();
}
