#pragma once
// The loop that runs a demonstration so that it can go back a move (platform/console/move_replay.h).
#include <functional>

// Runs `fromStart` (which sets up the demonstration's own inputs and runs it) as a
// replayable demonstration: counts its moves, then runs it shown, and again from its
// start, with the picture, drawing state and random generator it started from, whenever
// the console asks for a move back. Without a console that replays, runs it once.
void RunReplayable(const std::function<void()>& fromStart);
