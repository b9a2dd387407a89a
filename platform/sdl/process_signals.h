#pragma once
// The program answers Ctrl+C (SIGINT) as a break request and SIGTERM by ending promptly.

// Hands both signals to a thread of their own, which sets the flag and wakes a wait for the
// window's events; call it before any other thread starts. SIGINT requests a break at once.
void TakeOverInterruptAndTermination();
// Whether SIGTERM has arrived.
bool TerminationRequested();
