#pragma once
// The loop that runs a demonstration so that it can go back a move (platform/console/move_replay.h).
#include <functional>
#include <string>

// Runs `fromStart` (which sets up the demonstration's own inputs and runs it) as a
// replayable demonstration: counts its moves, then runs it shown, and again from its
// start, with the picture, drawing state and random generator it started from, whenever
// the console asks for a move back. Without a console that replays, runs it once.
//
// Where `writeGif` is given, the teacher can ask for a GIF of the demonstration from the move
// shown on: it is called with the picture and state put back to the start, with that move
// (0: the start) and the pace's halvings, and gives the notice to show; the demonstration is
// then caught up to that move again, frozen there.
using GifWriter = std::function<std::string(int fromMove, int speedHalvings)>;
// `name` is what the pictures of it are named after (its method's menu label).
void RunReplayable(const std::function<void()>& fromStart, const GifWriter& writeGif = {},
                   const std::string& name = {});
