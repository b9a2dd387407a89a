#pragma once
// The keys the console answers itself: the console's own (a break, the freeze, full screen),
// and the teacher's controls.

#include "platform/keys/key_press.h"

// Ctrl+Break (which keyboards report as Ctrl+Pause or Ctrl+ScrollLock) and Ctrl+C: a
// break request, whether the program is running, waiting or frozen.
bool IsBreakKey(const KeyPress& key);
// The Pause key alone: the whole program stands still until the next key.
bool IsFreezeKey(const KeyPress& key);
// Alt+Enter, and F11 alone as desktop programs have it: the window goes to full screen and
// back.
bool IsFullScreenKey(const KeyPress& key);
// Shift, Ctrl, Alt, the system keys and the lock keys, which give no keystroke of their own.
bool IsModifierKey(const KeyPress& key);

// The teacher's controls, by the key that gives each. They act while an animation runs;
// pace, music and the lesson panel (shown, its text's size, its code's language) act at any
// time and never reach the program as keys.
// The moves back and on act in a demonstration that can go back (platform/console/move_replay.h).

enum class Control {
  None,
  FreezeOrStep,  // Pause or Space: freezes an animation; while frozen, runs it through one move
  Faster,        // + (the '=' key, with or without Shift, and the keypad's +): pauses half as long
  Slower,        // - (main keys and keypad): pauses twice as long
  Leave,         // Esc: ends a demonstration at once
  Mute,          // M: music off and on
  LessonPanel,   // C: the lesson panel beside the picture shown and hidden
  PanelLarger,   // Ctrl and = (or +, main keys and keypad): the panel's text a step larger
  PanelSmaller,  // Ctrl and - (main keys and keypad): the panel's text a step smaller
  Listing,       // L: the panel's code in C++ or in the exam's pseudocode
  Back,          // Left arrow, Backspace, Page Up: back one move, frozen there
  On,            // Right arrow, Page Down: through one move, as Space while frozen
  First,         // Home: back to the first move, frozen
  Last,          // End: on to the last move, frozen
  Help,          // F1: the list of keys over the picture, frozen until any key closes it
  WriteGif,      // F9: a GIF of the demonstration, from the move shown to its end
  SavePicture,   // Print Screen, or F10 in an animation: a PNG of the screen as shown
};

Control ControlOfKey(const KeyPress& key);
