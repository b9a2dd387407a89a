#pragma once
// The teacher's controls, by the key that gives each. They act while an animation runs;
// pace, music and the lesson panel act at any time and never reach the program as keys.
// The moves back and on act in a demonstration that can go back (platform/console/move_replay.h).

#include "platform/keys/key_press.h"

enum class Control {
  None,
  FreezeOrStep,  // Pause or Space: freezes an animation; while frozen, runs it through one move
  Faster,        // + (the '=' key, with or without Shift, and the keypad's +): pauses half as long
  Slower,        // - (main keys and keypad): pauses twice as long
  Leave,         // Esc: ends a demonstration at once
  Mute,          // M: music off and on
  LessonPanel,   // C: the lesson panel beside the picture shown and hidden
  Back,          // Left arrow, Backspace, Page Up: back one move, frozen there
  On,            // Right arrow, Page Down: through one move, as Space while frozen
  First,         // Home: back to the first move, frozen
  Last,          // End: on to the last move, frozen
  Help,          // F1: the list of keys over the picture, frozen until any key closes it
};

Control ControlOfKey(const KeyPress& key);
