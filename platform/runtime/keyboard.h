#pragma once
// The keyboard as a PC program reads it: one blocking read gives one character code; an
// extended key (arrows, function keys, Alt combinations) gives 0 and then its scan code at
// the next read. Keystrokes wait in a type-ahead buffer of 15, as in the PC's BIOS.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/keys/key_press.h"

// Key codes the program tests.
inline constexpr uint8_t kKeyBackspace = 8;
inline constexpr uint8_t kKeyEnter = 13;
inline constexpr uint8_t kKeyEsc = 27;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanDown = 80;

// Exit code of a program ended by a break request.
inline constexpr int kBreakExitCode = 255;

// Waits for a key and returns one code. A pending break request ends the program here,
// with exit code 255, before any code is returned.
uint8_t ReadKey();

struct Keystroke {
  uint8_t code = 0;  // the character code; 0 for an extended key
  uint8_t scan = 0;  // the scan code, read next when code is 0
};

// The type-ahead buffer that the consoles fill.
class KeyBuffer {
 public:
  static constexpr int kCapacity = 15;
  // Keeps the keystroke unless the buffer is full, as the BIOS did. `press` is the key that
  // typed it, where a key did (a test's script types keystrokes with none).
  bool Push(Keystroke key, std::optional<KeyPress> press = std::nullopt);
  bool Pop(Keystroke& key);
  bool Empty() const { return count_ == 0; }
  int Size() const { return count_; }
  void Clear();
  // Empties the buffer, and gives the key presses that typed what it held, oldest first
  // (none for a keystroke no key typed).
  std::vector<KeyPress> TakeBackPresses();

 private:
  Keystroke keys_[kCapacity];
  std::optional<KeyPress> presses_[kCapacity];
  int head_ = 0;
  int count_ = 0;
};

KeyBuffer& TypeAhead();

// A break request (Ctrl+Break, Ctrl+C, SIGINT). Safe to call from a signal handler.
void RequestBreak();
bool BreakRequested();
// Forgets the keys typed ahead, the pending break and a half-read extended key: the start-up
// step of the keyboard (the pauses need none), and a new run in tests.
void ResetKeyboard();
