// The console in force before one is chosen: no screen, and real time.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/console/console.h"
#include "platform/console/exit_hooks.h"

namespace {

class HeadlessConsole final : public Console {
 public:
  bool OpenScreen() override { return false; }
  void CloseScreen() override {}
  void Pause(uint16_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  // No keyboard without a screen: the program ends, through its exit hooks.
  void WaitForKeystroke() override { Halt(1); }
  KeyBuffer& TypeAhead() override { return typeAhead_; }
  TimeOfDay Now() override { return WallClockTimeOfDay(); }
  // No stepping through an animation and no going back a move without a screen.
  void MarkMoveBegins() override {}
  MoveReplay* Replay() override { return nullptr; }
  bool SetAnimationLeavable(bool leavable) override { return std::exchange(leavable_, leavable); }
  // No screen: no pace to keep, no music to mute, nothing to say over a picture.
  void UseStartingControls(const StartingControls&) override {}
  void ShowNotice(const std::string&) override {}
  void ShowExercise(const ExerciseDisplay&) override {}
  int SpeedHalvings() override { return 0; }
  void Terminate(int exitCode) override { std::exit(exitCode); }

 private:
  KeyBuffer typeAhead_;
  bool leavable_ = false;
};

}  // namespace

Console& TheHeadlessConsole() {
  static HeadlessConsole headless;
  return headless;
}
