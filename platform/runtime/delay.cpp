/*
 * Passes pauses and move marks to the console in force.
 */
#include "platform/runtime/delay.h"

#include "platform/console/console.h"

void Delay(uint16_t ms) {
  if (ms == 0) return;
  ActiveConsole().Pause(ms);
}

void MarkMoveBegins() { ActiveConsole().MarkMoveBegins(); }
