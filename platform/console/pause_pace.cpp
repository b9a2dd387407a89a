#include "platform/console/pause_pace.h"

#include <algorithm>

Micros PausePace::BeginLength(Micros start, Micros wanted) {
  if (startedAt_) {
    debt_ = std::min(std::max<Micros>(start - *startedAt_, 0), kMaxDebt);
    startedAt_.reset();
  } else if (start - lastEnd_ > kSameAnimationGap) {
    debt_ = 0;
  } else {
    debt_ = std::min(debt_ + std::max<Micros>(start - lastEnd_, 0), kMaxDebt);
  }
  Micros repaid = std::min(debt_, wanted / 2);
  debt_ -= repaid;
  return start + wanted - repaid;
}

void PausePace::End(Micros end, Micros deadline) {
  lastEnd_ = end;
  debt_ = std::min(debt_ + (end - deadline), kMaxDebt);
}
