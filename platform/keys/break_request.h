#pragma once
// A break request (Ctrl+Break, Ctrl+C, SIGINT): the one piece of the keyboard a signal
// handler sets, so it stays a lock-free flag of its own.

// Safe to call from a signal handler.
void RequestBreak();
bool BreakRequested();
// The request forgotten: the keyboard's start-up step, and a new run in tests.
void ClearBreakRequest();
