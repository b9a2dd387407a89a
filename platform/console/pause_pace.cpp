/*
 * Carries lateness between pauses as a debt that brings later deadlines forward.
 */
#include "platform/console/pause_pace.h"

#include <algorithm>

Micros PausePace::BeginLength(Micros start, Micros wanted) {
  const Micros gap = std::max<Micros>(start - lastEnd_, 0);
  if (gap > kSameAnimationGap && !justStarted_)
    debt_ = 0;  // another animation
  else
    debt_ = std::min(debt_ + gap, kMaxDebt);
  justStarted_ = false;
  // With 8000 owed, a pause of 10000 repays 5000 and leaves 3000 owed.
  Micros repaid = std::min(debt_, wanted / 2);
  debt_ -= repaid;
  return start + wanted - repaid;
}

void PausePace::End(Micros end, Micros deadline) {
  lastEnd_ = end;
  debt_ = std::min(debt_ + (end - deadline), kMaxDebt);
}
