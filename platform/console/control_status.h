#pragma once
// What of the teacher's controls is in force, in a few words for the window's title:
// "oprit", "viteza x2", "fara muzica", joined by commas; empty when all is as at start. In a
// demonstration that can go back, the step it is on follows.

#include <string>

#include "platform/console/pause_speed.h"

std::string ControlStatus(bool frozen, const PauseSpeed& speed, bool muted);

// "pasul 12 din 45": move `move` of a demonstration of `moves` moves, after the status
// ("oprit - pasul 12 din 45").
std::string StepWords(int move, int moves);
std::string WithStep(const std::string& status, int move, int moves);
