#pragma once
// The teacher's controls, by the key that gives each. They act while an animation runs;
// pace, music and the lesson panel act at any time and never reach the program as keys.

#include "platform/key_press.h"

enum class Control {
  None,
  FreezeOrStep,  // Pause or Space: freezes an animation; while frozen, runs it through one move
  Faster,        // + (the '=' key, with or without Shift, and the keypad's +): pauses half as long
  Slower,        // - (main keys and keypad): pauses twice as long
  Leave,         // Esc: ends a demonstration at once
  Mute,          // M: music off and on
  LessonPanel,   // C: the lesson panel beside the picture shown and hidden
};

Control ControlOfKey(const KeyPress& key);
