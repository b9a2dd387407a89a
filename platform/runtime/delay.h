#pragma once
// Pauses, and the marks where an animation's moves begin.

#include <cstdint>

// Waits about ms milliseconds; 0 returns at once.
void Delay(uint16_t ms);

// An animation is about to begin its next move (a lift, an exchange, a drop, a carry, a
// slide, the bars shown): a step through a frozen animation ends here.
void MarkMoveBegins();
