#include "app/demonstration_bracket.h"

#include "app/demonstration_gif.h"
#include "app/method_comparison.h"
#include "app/music_tracks.h"
#include "chart/lesson_listener.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/replayable_run.h"
#include "platform/console/animation_leave.h"
#include "platform/console/move_replay.h"
#include "sound/background_music.h"
#if ALGORITMI_WRITES_PICTURES
#include "platform/base/pictures_folder.h"
#include "platform/picture/picture_files.h"
#else
#include "platform/picture/display_frames.h"
#include "platform/ports/animation_export.h"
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
  // The page encodes the frames itself, where it can.
  if (!ActiveAnimationExport().Writes()) return {};
  return [&demo, &start, method](int fromMove, int speedHalvings) {
    PauseSpeed speed;
    speed.SetHalvings(speedHalvings);
    AnimationExport& out = ActiveAnimationExport();
    out.Begin(std::string(method));
    DisplayFrames frames(
        [&out](const Framebuffer::Pixels& pixels, int hundredths) { out.Frame(pixels.data(), hundredths); });
    Framebuffer::Pixels closing{};
    RecordDemonstration(
        demo, start, speed, fromMove,
        [&frames](const uint8_t* pixels, Micros length) { frames.Hold(pixels, length); }, nullptr, &closing);
    frames.Hold(closing.data(), kClosingHoldMicros);
    frames.Finish();
    return out.End();
  };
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
