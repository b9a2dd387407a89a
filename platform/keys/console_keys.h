#pragma once
// The key presses the console answers itself instead of passing them on as keystrokes.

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
