#pragma once
// The exit code a step ends the program with, caught where the test console throws it.

#include <functional>

#include "tests/harness/test_console.h"

// The code `run` ended the program with (through Halt, RunError or a break); -1 when it
// returned without ending it. Whatever else it throws goes on to the caller.
inline int ExitCodeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}
