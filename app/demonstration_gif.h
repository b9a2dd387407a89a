#pragma once
// The animated GIF of a demonstration, from its start or from a move on to its closing
// prompt: its pictures as the screen shows them, each held as long as the pauses hold it at
// the pace given (platform/picture/gif_animation.h), the closing screen held a while at the
// end before the GIF plays again.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/demonstration_recording.h"

inline constexpr Micros kClosingHoldMicros = 3'000'000;

struct DemonstrationGif {
  std::optional<std::vector<uint8_t>> bytes;  // none where the encoder failed
  int frames = 0;
  // The time of the pauses recorded: what the GIF holds but the closing screen's hold.
  Micros recorded = 0;
};

DemonstrationGif MakeDemonstrationGif(const BoundDemonstration& demo, const WorkingVector& vector,
                                      const PauseSpeed& speed, int fromMove);
