#pragma once
// The pace of a chain of pauses. A pause that ended late (the system woke the program
// late, or showing a frame took longer than the pause) is made good by the pauses right
// after it, and so is the work the program does between two pauses of one animation (and
// since the key that began it), so an animation keeps its nominal pace, the sum of its
// pauses, over its whole length. No pause gives up more than half its own time, the debt
// is capped, and it is forgotten at a key wait or a gap between pauses, which end one
// animation.

#include <cstdint>

#include "platform/console/console_backend.h"

// Pauses closer together than this belong to one animation, whose pace is kept as a whole.
inline constexpr Micros kSameAnimationGap = 50000;
inline constexpr Micros kMaxDebt = 50000;

class PausePace {
 public:
  // The deadline of a pause of `ms` milliseconds that starts at `start`.
  Micros Begin(Micros start, uint16_t ms) { return BeginLength(start, Micros{ms} * 1000); }
  // The same for a pause of `wanted` microseconds.
  Micros BeginLength(Micros start, Micros wanted);
  // The pause ended at `end`; its deadline, moved on by any time spent frozen, was `deadline`.
  void End(Micros end, Micros deadline);
  // A wait (for a key, or frozen) ended at `now`: nothing before it is owed, the animation
  // that follows starts there, and the work up to its first pause, however long, is owed to
  // it (up to the cap).
  void StartsAt(Micros now) {
    debt_ = 0;
    lastEnd_ = now;
    justStarted_ = true;
  }
  Micros Debt() const { return debt_; }

 private:
  Micros debt_ = 0;
  Micros lastEnd_ = 0;
  bool justStarted_ = false;  // no pause yet since StartsAt
};
