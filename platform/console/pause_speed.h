#pragma once
// How fast the animations run: every pause halved or doubled in length, a whole number of
// times, from 8 times faster to 8 times slower than the nominal pace. At the nominal pace
// a pause lasts exactly what the program asks.

#include <cstdint>
#include <string>

#include "platform/console/console_backend.h"

class PauseSpeed {
 public:
  static constexpr int kMostHalvings = 3;

  void Faster() {
    if (halvings_ < kMostHalvings) ++halvings_;
  }
  void Slower() {
    if (halvings_ > -kMostHalvings) --halvings_;
  }
  // Straight to a pace of `halvings`, kept between the fastest and the slowest.
  void SetHalvings(int halvings) {
    halvings_ = halvings < -kMostHalvings  ? -kMostHalvings
                : halvings > kMostHalvings ? kMostHalvings
                                           : halvings;
  }
  bool Nominal() const { return halvings_ == 0; }
  // Positive: the pauses halved this many times; negative: doubled.
  int Halvings() const { return halvings_; }
  // The length of a pause of `ms` milliseconds at this speed.
  Micros Length(uint16_t ms) const;
  // "x2", "x8", "x1/4": the factor of speed, as the window's title shows it.
  std::string Factor() const;

 private:
  // Positive: the pauses halved this many times; negative: doubled.
  int halvings_ = 0;
};
