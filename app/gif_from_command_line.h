#pragma once
// `algoritmi --method NAME --export FILE`: the method's whole demonstration as an animated
// GIF, with no window, no sound and no key: on the vector given (or ten random values), at
// the pace given. Returns the exit code: 0 once FILE is written whole, 1 with one line on
// standard error where it could not be (and nothing half-written left).

#include <string>

#include "app/program.h"

int WriteGifOfStart(const ProgramStart& start, const std::string& path);
