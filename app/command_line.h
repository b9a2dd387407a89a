#pragma once
// The program's command line, in the conventions of a Debian program: long options read by
// getopt_long, --help and --version on standard output with exit code 0, and a wrong option
// or value named in one line on standard error, with what is allowed, and exit code 2. What
// it asks for becomes what the run starts with; a command line that ends the program opens
// no window.

#include <string>

#include "app/program.h"

inline constexpr int kUsageExitCode = 2;

struct CommandLine {
  // -1: the program runs with `start`; else it ends at once with this exit code, once `out`
  // is on standard output and `error` (one line, or none) on standard error.
  int exitCode = -1;
  std::string out;
  std::string error;
  ProgramStart start;
};

// `argv[1]` to `argv[argc - 1]`, read in order: the first wrong one ends the reading, and so
// do --help and --version; a later option of the same name takes the earlier one's place.
// Nothing is printed and nothing outside the result is changed but getopt_long's own state.
CommandLine ParseCommandLine(int argc, char* const argv[]);
