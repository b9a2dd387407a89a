#include "platform/console/pause_speed.h"

Micros PauseSpeed::Length(uint16_t ms) const {
  Micros nominal = Micros{ms} * 1000;
  // A millisecond halved three times is still a whole number of microseconds.
  return halvings_ >= 0 ? nominal >> halvings_ : nominal << -halvings_;
}

std::string PauseSpeed::Factor() const {
  if (halvings_ >= 0) return "x" + std::to_string(1 << halvings_);
  return "x1/" + std::to_string(1 << -halvings_);
}
