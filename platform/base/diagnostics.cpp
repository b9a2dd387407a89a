#include "platform/base/diagnostics.h"

#include <errno.h>

#include <cstdio>
#include <string>

namespace {
ProblemSink sink = nullptr;
}

void ReportProblem(std::string_view note) {
  if (sink) {
    sink(note);
    return;
  }
  // The name the program was started by, as the system's own tools write theirs.
  std::string line = std::string(program_invocation_short_name) + ": " + std::string(note) + "\n";
  std::fputs(line.c_str(), stderr);
}

void UseProblemSink(ProblemSink newSink) { sink = newSink; }
