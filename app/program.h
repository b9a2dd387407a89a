#pragma once
// The program from start-up to shutdown. Never returns: it ends through Halt.

#include <cstdint>
#include <vector>

[[noreturn]] void RunProgram();
// The same, starting with the vector given (the page's link) in place of the random one, as
// if it had been typed with the vector entry; none given, the random one stays.
[[noreturn]] void RunProgramStartingWith(const std::vector<uint8_t>& startingVector);
