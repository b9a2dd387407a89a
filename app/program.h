#pragma once
// The program from start-up to shutdown. Never returns: it ends through Halt.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"

// What a run starts with besides the defaults (the command line's, or the page's link).
struct ProgramStart {
  // As if it had been typed with the vector entry; none given, the random one stays.
  std::vector<uint8_t> vector;
  // The menu item (1 to 10) run at once, as Enter runs it; back at the menu, that item is
  // highlighted. 0: the menu first.
  int16_t item = 0;
  // `item` is one of "Alte metode" (1 to 4), reached as the Right arrow reaches it; back at
  // the end, that menu stands on it.
  bool otherMethods = false;
  // `item` runs as an exercise, as E runs it.
  bool exercise = false;
  // The pace, the music and full screen, as the teacher's controls would set them.
  StartingControls controls;
  // Where the demonstration of `item` goes as an animated GIF, with no window; empty for a
  // run of the program as usual.
  std::string exportPath;
  friend bool operator==(const ProgramStart&, const ProgramStart&) = default;
};

[[noreturn]] void RunProgram();
[[noreturn]] void RunProgramWith(const ProgramStart& start);
// The same, starting with the vector given (the page's link) in place of the random one, as
// if it had been typed with the vector entry; none given, the random one stays.
[[noreturn]] void RunProgramStartingWith(const std::vector<uint8_t>& startingVector);
