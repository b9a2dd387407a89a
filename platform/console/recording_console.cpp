/*
 * Runs a demonstration as one long catch-up, passing on its frames and their lengths instead of
 * waiting.
 */
#include "platform/console/recording_console.h"

#include <cstdlib>

#include "platform/picture/framebuffer.h"

RecordingConsole::RecordingConsole(const PauseSpeed& speed, int fromMove, Picture picture)
    : speed_(speed), fromMove_(fromMove), picture_(std::move(picture)) {
  replay_.Begin();  // a catch-up to the very end, with its moves counted as they begin
}

void RecordingConsole::Pause(uint16_t ms) {
  const Micros length = speed_.Length(ms);
  elapsed_ += length;
  // Move 0 lasts until the first mark; pauses before `fromMove` still count in `elapsed_`.
  if (replay_.Move() >= fromMove_ && picture_) picture_(FramebufferPixels(), length);
}

void RecordingConsole::Terminate(int exitCode) { std::exit(exitCode); }

void RunRecorded(RecordingConsole& console, const std::function<void()>& run) {
  Console& before = ActiveConsole();
  // The destructor restores the earlier console even when another exception passes through.
  struct Back {
    Console& console;
    ~Back() { UseConsole(console); }
  } back{before};
  UseConsole(console);
  try {
    run();
  } catch (const ReplayRunEnded&) {
  }
}
