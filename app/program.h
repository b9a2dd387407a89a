#pragma once
// The program from start-up to shutdown. Never returns: it ends through Halt.
[[noreturn]] void RunProgram();
