#include "platform/console/pause_pace.h"

#include <algorithm>

Micros PausePace::BeginLength(Micros start, Micros wanted) {
  if (start - lastEnd_ > kSameAnimationGap) debt_ = 0;
  Micros repaid = std::min(debt_, wanted / 2);
  debt_ -= repaid;
  return start + wanted - repaid;
}

void PausePace::End(Micros end, Micros deadline) {
  lastEnd_ = end;
  debt_ = std::min(debt_ + (end - deadline), kMaxDebt);
}
