#include "tests/harness/test_console.h"

void TestConsole::Type(std::string_view keys) {
  for (char c : keys) script_.push_back(Keystroke{static_cast<uint8_t>(c), 0});
}

void TestConsole::TypeExtended(uint8_t scan) { script_.push_back(Keystroke{0, scan}); }
void TestConsole::TypeKeystroke(Keystroke key) { script_.push_back(key); }

bool TestConsole::OpenScreen() {
  screenOpen = screenAvailable;
  return screenAvailable;
}

void TestConsole::CloseScreen() { screenOpen = false; }

void TestConsole::Pause(uint16_t ms) {
  if (onPause) onPause(elapsedMs, ms);
  elapsedMs += ms;
  ++pauseCount;
}

void TestConsole::WaitForKeystroke() {
  if (onKeyWait) onKeyWait();
  if (script_.empty()) throw KeyScriptEnded{};
  TypeAhead().Push(script_.front());
  script_.pop_front();
}

void TestConsole::Terminate(int exitCode) { throw ProgramExit{exitCode}; }
