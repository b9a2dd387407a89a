#include "platform/sdl/process_signals.h"

#include <csignal>

#include "platform/keyboard.h"

namespace {

volatile std::sig_atomic_t terminationRequested = 0;

void OnInterrupt(int) { RequestBreak(); }
void OnTerminate(int) { terminationRequested = 1; }

}  // namespace

void TakeOverInterruptAndTermination() {
  struct sigaction interrupt {};
  struct sigaction terminate {};
  interrupt.sa_handler = OnInterrupt;
  terminate.sa_handler = OnTerminate;
  sigemptyset(&interrupt.sa_mask);
  sigemptyset(&terminate.sa_mask);
  sigaction(SIGINT, &interrupt, nullptr);
  sigaction(SIGTERM, &terminate, nullptr);
}

bool TerminationRequested() { return terminationRequested != 0; }
