#include "platform/console/exit_hooks.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console/console.h"

ExitHook ExitProc = nullptr;

void Halt(int exitCode) {
  // A hook that itself halts must not run the chain again, so each hook is unlinked
  // before it runs.
  while (ExitHook hook = ExitProc) {
    ExitProc = nullptr;
    hook();
  }
  std::fflush(stdout);
  ActiveConsole().Terminate(exitCode);
  std::abort();  // a console's Terminate never comes back
}

void RunError(int code) {
  std::printf("Runtime error %d\n", code);
  Halt(code);
}
