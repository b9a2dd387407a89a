#pragma once
// The chain of exit hooks that runs however the program ends. A hook that installs itself
// keeps the previous head of the chain and makes it current again when it runs, so each
// hook hands on to the one installed before it.

using ExitHook = void (*)();

// The head of the chain; null when no hook is installed.
extern ExitHook ExitProc;

// Runs the exit hooks, then ends the program with this exit code.
[[noreturn]] void Halt(int exitCode);

// Writes "Runtime error <code>" on the text screen and halts with that code.
[[noreturn]] void RunError(int code);
