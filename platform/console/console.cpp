/*
 * Reads the local time of day and keeps the pointer that decides which console is in force.
 */
#include "platform/console/console.h"

#include <chrono>
#include <ctime>

// Hundredths are cut, not rounded: 987 ms into a second gives 98.
TimeOfDay WallClockTimeOfDay() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms % 1000 / 10)};
}

namespace {

// The console chosen; none means the headless one.
Console* active = nullptr;

}  // namespace

Console& ActiveConsole() { return active ? *active : TheHeadlessConsole(); }
// Only the address is kept, so the console must outlive its use here.
void UseConsole(Console& console) { active = &console; }
void UseHeadlessConsole() { active = nullptr; }
