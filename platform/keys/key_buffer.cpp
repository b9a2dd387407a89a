/*
 * A ring in two parallel arrays: head_ and count_ serve both, so a keystroke and the press that
 * typed it share an index.
 */
#include "platform/keys/key_buffer.h"

bool KeyBuffer::Push(Keystroke key, std::optional<KeyPress> press) {
  if (count_ == kCapacity) return false;
  // With head_ 13 and count_ 4 the free slot is 17 % 15 = 2.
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
