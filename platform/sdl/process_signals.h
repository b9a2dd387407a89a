#pragma once
// The program answers Ctrl+C (SIGINT) as a break request and SIGTERM by ending promptly.

// Installs the handlers; SIGINT requests a break at once.
void TakeOverInterruptAndTermination();
// Whether SIGTERM has arrived.
bool TerminationRequested();
