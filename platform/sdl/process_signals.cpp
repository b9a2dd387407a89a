#include "platform/sdl/process_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/keys/break_request.h"

namespace {

std::atomic<bool> terminationRequested{false};

void Take(int signal) {
  if (signal == SIGINT)
    RequestBreak();
  else
    terminationRequested = true;
}

// Only for a thread that was started before the signals were handed to their own thread.
void OnSignal(int signal) { Take(signal); }

// The program may stand in a wait for the window's events, which only an event ends: one of
// its own wakes it to look at the flags.
void WakeTheProgram() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

}  // namespace

void TakeOverInterruptAndTermination() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A thread of their own takes the signals, since it, unlike a handler, may wake the program;
  // every thread started from here on (SDL's among them) leaves them to it.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals] {
    for (;;) {
      int signal = 0;
      if (sigwait(&signals, &signal) != 0) continue;
      Take(signal);
      WakeTheProgram();
    }
  }).detach();
}

bool TerminationRequested() { return terminationRequested; }
