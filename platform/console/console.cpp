#include "platform/console/console.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/console/exit_hooks.h"

TimeOfDay WallClockTimeOfDay() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms % 1000 / 10)};
}

namespace {

// The console in force before one is chosen: no screen, and real time.
class HeadlessConsole final : public Console {
 public:
  bool OpenScreen() override { return false; }
  void CloseScreen() override {}
  void Pause(uint16_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  // No keyboard without a screen: the program ends, through its exit hooks.
  void WaitForKeystroke() override { Halt(1); }
  TimeOfDay Now() override { return WallClockTimeOfDay(); }
  // No stepping through an animation and no going back a move without a screen.
  void MarkMoveBegins() override {}
  MoveReplay* Replay() override { return nullptr; }
  void Terminate(int exitCode) override { std::exit(exitCode); }
};

HeadlessConsole headless;
Console* active = &headless;

}  // namespace

Console& TheHeadlessConsole() { return headless; }

Console& ActiveConsole() { return *active; }
void UseConsole(Console& console) { active = &console; }
void UseHeadlessConsole() { active = &headless; }
