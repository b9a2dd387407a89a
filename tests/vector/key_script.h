#pragma once
// Key scripts written as strings: '\r' Enter, '\b' Backspace, '\x1b' Esc, and "~X" an
// extended key whose second code is the character X (so "~5" is 0 then 53).

#include <string_view>

#include "tests/harness/test_console.h"

inline void TypeScript(TestConsole& console, std::string_view keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '~' && i + 1 < keys.size()) {
      console.TypeExtended(static_cast<uint8_t>(keys[++i]));
    } else {
      console.Type(keys.substr(i, 1));
    }
  }
}
