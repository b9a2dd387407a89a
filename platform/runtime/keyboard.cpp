#include "platform/runtime/keyboard.h"

#include "platform/console/console.h"
#include "platform/console/exit_hooks.h"
#include "platform/console/move_replay.h"

namespace {

// The scan code of an extended key whose leading 0 has been read; -1 when there is none.
int pendingScan = -1;
// The last code given was such a scan code.
bool gaveScan = false;

}  // namespace

KeyBuffer& TypeAhead() { return ActiveConsole().TypeAhead(); }

bool LastKeyWasScanCode() { return gaveScan; }

void ResetKeyboard() {
  ClearBreakRequest();
  pendingScan = -1;
  gaveScan = false;
  TypeAhead().Clear();
}

uint8_t ReadKey() {
  // A catch-up run ends at its closing prompt, leaving every key typed ahead for the run shown.
  if (CatchingUp()) throw ReplayRunEnded{};
  for (;;) {
    if (BreakRequested()) Halt(kBreakExitCode);
    if (pendingScan >= 0) {
      uint8_t scan = static_cast<uint8_t>(pendingScan);
      pendingScan = -1;
      gaveScan = true;
      return scan;
    }
    Keystroke key;
    if (TypeAhead().Pop(key)) {
      if (key.code == 0) pendingScan = key.scan;
      gaveScan = false;
      return key.code;
    }
    ActiveConsole().WaitForKeystroke();
  }
}
