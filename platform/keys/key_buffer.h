#pragma once
// The type-ahead buffer that the consoles fill with keystrokes and the program's key reads
// empty: 15 keystrokes, as in the PC's BIOS.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/keys/key_press.h"

struct Keystroke {
  uint8_t code = 0;  // the character code; 0 for an extended key
  uint8_t scan = 0;  // the scan code, read next when code is 0
};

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
