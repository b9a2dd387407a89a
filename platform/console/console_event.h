#pragma once
// What a backend reports to the console core: key presses, typed text, a change to the
// window, and the request to end.

#include <string>

#include "platform/keys/key_press.h"

struct ConsoleEvent {
  enum class Kind {
    KeyDown,        // `key`
    Text,           // `text`, UTF-8, typed with `key.mods` held
    WindowChanged,  // exposed, resized, moved to or from full screen: the whole picture again
    Quit,           // the program ends with `exitCode` (a closed window, a termination signal)
    PictureClick,   // a click or tap on the picture, at (`x`, `y`) of its own 640 by 480
  };
  Kind kind = Kind::KeyDown;
  KeyPress key;
  std::string text;
  int exitCode = 0;
  int x = 0, y = 0;
};
