#pragma once
// The test console: the framebuffer alone, a script of keys and a virtual clock. A test
// that runs a screen types its keys in advance and reads the virtual time the screen
// spent in pauses; hooks let it look at the framebuffer at any pause or key wait.

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

#include "platform/console.h"
#include "platform/keyboard.h"

// Thrown where the program would end; carries the exit code.
struct ProgramExit {
  int code;
};

// Thrown when the program waits for a key and the script has none left.
struct KeyScriptEnded {};

class TestConsole final : public Console {
 public:
  // Whether InitGraph finds a screen.
  bool screenAvailable = true;
  bool screenOpen = false;
  // Virtual milliseconds spent in pauses, and the number of pauses.
  uint64_t elapsedMs = 0;
  uint64_t pauseCount = 0;
  TimeOfDay timeOfDay{12, 34, 56, 78};

  // Called at the start of every pause, with the virtual time before it and its length.
  std::function<void(uint64_t atMs, uint16_t ms)> onPause;
  // Called whenever the program waits for a key and none is waiting.
  std::function<void()> onKeyWait;

  // Characters typed as they are (Enter is '\r', Backspace '\b', Esc '\x1b').
  void Type(std::string_view keys);
  // An extended key: 0, then its scan code.
  void TypeExtended(uint8_t scan);
  void TypeKeystroke(Keystroke key);
  size_t KeysLeft() const { return script_.size(); }

  bool OpenScreen() override;
  void CloseScreen() override;
  void Pause(uint16_t ms) override;
  void WaitForKeystroke() override;
  TimeOfDay Now() override { return timeOfDay; }
  [[noreturn]] void Terminate(int exitCode) override;

 private:
  std::deque<Keystroke> script_;
};
