#pragma once
// The 20 element bytes of a vector, numbered from 1 as the screens number their bars.
// Position 11, right of the tenth bar, is the aside slot of the demonstrations.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline constexpr int kElementSlots = 20;
inline constexpr int kAsideSlot = 11;

struct ElementBuffer {
  std::array<uint8_t, kElementSlots> bytes{};

  uint8_t& operator[](int position) { return bytes[Index(position)]; }
  uint8_t operator[](int position) const { return bytes[Index(position)]; }
  bool operator==(const ElementBuffer&) const = default;

 private:
  // A position outside 1 to 20 is a fault in the program, never a user's doing.
  static size_t Index(int position) {
    if (position < 1 || position > kElementSlots) {
      std::fprintf(stderr, "element position %d outside 1..%d\n", position, kElementSlots);
      std::abort();
    }
    return static_cast<size_t>(position - 1);
  }
};
