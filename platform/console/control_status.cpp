/*
 * Builds the title's status from the controls in force, taken in a fixed order.
 */
#include "platform/console/control_status.h"

std::string ControlStatus(bool frozen, const PauseSpeed& speed, bool muted) {
  std::string status;
  auto add = [&](const std::string& words) {
    // The first part gets no comma, so muted alone gives just "fara muzica".
    if (!status.empty()) status += ", ";
    status += words;
  };
  if (frozen) add("oprit");
  if (!speed.Nominal()) add("viteza " + speed.Factor());
  if (muted) add("fara muzica");
  return status;
}

std::string StepWords(int move, int moves) {
  return "pasul " + std::to_string(move) + " din " + std::to_string(moves);
}

std::string WithStep(const std::string& status, int move, int moves) {
  // With an empty status the separator is dropped too.
  return status.empty() ? StepWords(move, moves) : status + " - " + StepWords(move, moves);
}
