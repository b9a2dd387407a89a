/*
 * Tracks how far a demonstration has run and when a catch-up ends, and answers from the active
 * console's replay, if it has one.
 */
#include "platform/console/move_replay.h"

#include "platform/console/console.h"

void MoveReplay::Begin() {
  active_ = true;
  move_ = moves_ = 0;
  target_ = kToTheEnd;
}

void MoveReplay::End() {
  active_ = false;
  move_ = moves_ = target_ = 0;
  writesGifs_ = false;
  name_.clear();
  gifAsked_.reset();
  notice_.clear();
}

void MoveReplay::Counted() {
  moves_ = move_;
  target_ = 0;
}

bool MoveReplay::MoveBegins() {
  ++move_;
  // With target 3, moves 1 and 2 return false; the third clears the target and returns true.
  if (target_ == 0 || move_ < target_) return false;
  target_ = 0;
  return true;
}

bool CatchingUp() {
  const MoveReplay* replay = ActiveConsole().Replay();
  return replay && replay->CatchingUp();
}

std::optional<ReplayStanding> ReplayInForce() {
  const MoveReplay* replay = ActiveConsole().Replay();
  if (!replay || !replay->Ready()) return std::nullopt;
  return ReplayStanding{replay->Move(), replay->Moves()};
}
