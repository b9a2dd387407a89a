#pragma once
// One-line notes to the user, on standard error, about a trouble the program runs on through:
// a font file it cannot use, no sound device. Each is written as "<program>: <note>".

#include <string_view>

void ReportProblem(std::string_view note);

// Where the notes go instead of standard error (tests); nullptr sends them back there.
using ProblemSink = void (*)(std::string_view note);
void UseProblemSink(ProblemSink sink);
