#pragma once
// The console a demonstration runs under to be recorded: it shows nothing and waits for
// nothing. Its run is a catch-up (platform/console/move_replay.h): no pause takes time, the
// chart's observer hears nothing, and the run ends where it would wait for a key, at its
// closing prompt. Each pause from move `fromMove` on hands the picture as it stands and how
// long the pause holds it at the pace given, which is what the screen would have shown.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/console/console.h"
#include "platform/console/move_replay.h"
#include "platform/console/pause_speed.h"

class RecordingConsole final : public Console {
 public:
  using Picture = std::function<void(const uint8_t* pixels, Micros length)>;

  // `fromMove` 0 records from the demonstration's start.
  RecordingConsole(const PauseSpeed& speed, int fromMove, Picture picture);

  bool OpenScreen() override { return true; }
  void CloseScreen() override {}
  void Pause(uint16_t ms) override;
  // Never reached while the run is a catch-up, which ends at the key read itself.
  void WaitForKeystroke() override { throw ReplayRunEnded{}; }
  KeyBuffer& TypeAhead() override { return typeAhead_; }
  // No clock: every run of it the same.
  TimeOfDay Now() override { return {}; }
  void MarkMoveBegins() override { replay_.MoveBegins(); }
  MoveReplay* Replay() override { return &replay_; }
  bool SetAnimationLeavable(bool leavable) override { return std::exchange(leavable_, leavable); }
  void UseStartingControls(const StartingControls&) override {}
  void ShowNotice(const std::string&) override {}
  // An exercise shows its questions over the picture, never in the frames recorded.
  void ShowExercise(const ExerciseDisplay&) override {}
  int SpeedHalvings() override { return speed_.Halvings(); }
  [[noreturn]] void Terminate(int exitCode) override;

  // The moves begun, and the whole time of the pauses, those before `fromMove` included.
  int Moves() const { return replay_.Move(); }
  Micros Elapsed() const { return elapsed_; }

 private:
  PauseSpeed speed_;
  int fromMove_;
  Picture picture_;
  MoveReplay replay_;
  KeyBuffer typeAhead_;
  bool leavable_ = false;
  Micros elapsed_ = 0;
};

// Runs `run` with `console` in force, and puts back the console that was in force, however
// it ends. A ReplayRunEnded, the end of a recorded run, ends it as its closing prompt would.
void RunRecorded(RecordingConsole& console, const std::function<void()>& run);
