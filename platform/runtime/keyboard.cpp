#include "platform/runtime/keyboard.h"

#include <atomic>

#include "platform/console/console.h"
#include "platform/console/exit_hooks.h"
#include "platform/console/move_replay.h"

namespace {

KeyBuffer typeAhead;
// Set from a signal handler or the thread that takes the signals: lock-free, so safe in both.
std::atomic<bool> breakRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
// The scan code of an extended key whose leading 0 has been read; -1 when there is none.
int pendingScan = -1;

}  // namespace

bool KeyBuffer::Push(Keystroke key, std::optional<KeyPress> press) {
  if (count_ == kCapacity) return false;
  keys_[(head_ + count_) % kCapacity] = key;
  presses_[(head_ + count_) % kCapacity] = press;
  ++count_;
  return true;
}

bool KeyBuffer::Pop(Keystroke& key) {
  if (count_ == 0) return false;
  key = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return true;
}

void KeyBuffer::Clear() { head_ = count_ = 0; }

std::vector<KeyPress> KeyBuffer::TakeBackPresses() {
  std::vector<KeyPress> presses;
  for (int i = 0; i < count_; ++i)
    if (const auto& press = presses_[(head_ + i) % kCapacity]) presses.push_back(*press);
  Clear();
  return presses;
}

KeyBuffer& TypeAhead() { return typeAhead; }

void RequestBreak() { breakRequested = true; }
bool BreakRequested() { return breakRequested; }

void ResetKeyboard() {
  breakRequested = false;
  pendingScan = -1;
  typeAhead.Clear();
}

uint8_t ReadKey() {
  // A catch-up run ends at its closing prompt, leaving every key typed ahead for the run shown.
  if (CatchingUp()) throw ReplayRunEnded{};
  for (;;) {
    if (BreakRequested()) Halt(kBreakExitCode);
    if (pendingScan >= 0) {
      uint8_t scan = static_cast<uint8_t>(pendingScan);
      pendingScan = -1;
      return scan;
    }
    Keystroke key;
    if (typeAhead.Pop(key)) {
      if (key.code == 0) pendingScan = key.scan;
      return key.code;
    }
    ActiveConsole().WaitForKeystroke();
  }
}
