#pragma once
// A console that hands every call to another one: the base of the tools' and benchmarks'
// consoles, which each watch or change one or two calls over the real window's console and
// leave the rest to it. Every call of Console is pure, so a call added to it later leaves
// this class abstract until it forwards that call too; the tools then do not build.

#include <cstdint>
#include <string>

#include "platform/console/console.h"

class ForwardingConsole : public Console {
 public:
  explicit ForwardingConsole(Console& real) : real_(real) {}

  bool OpenScreen() override { return real_.OpenScreen(); }
  void CloseScreen() override { real_.CloseScreen(); }
  void Pause(uint16_t ms) override { real_.Pause(ms); }
  void WaitForKeystroke() override { real_.WaitForKeystroke(); }
  KeyBuffer& TypeAhead() override { return real_.TypeAhead(); }
  TimeOfDay Now() override { return real_.Now(); }
  void MarkMoveBegins() override { real_.MarkMoveBegins(); }
  MoveReplay* Replay() override { return real_.Replay(); }
  bool SetAnimationLeavable(bool leavable) override { return real_.SetAnimationLeavable(leavable); }
  void UseStartingControls(const StartingControls& controls) override { real_.UseStartingControls(controls); }
  void ShowNotice(const std::string& text) override { real_.ShowNotice(text); }
  void ShowExercise(const ExerciseDisplay& display) override { real_.ShowExercise(display); }
  int SpeedHalvings() override { return real_.SpeedHalvings(); }
  void Terminate(int exitCode) override { real_.Terminate(exitCode); }

 protected:
  Console& Real() { return real_; }

 private:
  Console& real_;
};
