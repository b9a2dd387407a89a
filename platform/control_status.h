#pragma once
// What of the teacher's controls is in force, in a few words for the window's title:
// "oprit", "viteza x2", "fara muzica", joined by commas; empty when all is as at start.

#include <string>

#include "platform/pause_speed.h"

std::string ControlStatus(bool frozen, const PauseSpeed& speed, bool muted);
