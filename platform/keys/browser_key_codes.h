#pragma once
// A browser names the place of a pressed key in KeyboardEvent.code ("KeyA", "ArrowUp",
// "NumpadEnter"); these are the HID usages of those names, so a key pressed in a web page
// reaches the same table of PC codes as one pressed in the SDL window.

#include <cstdint>
#include <string_view>

// The HID usage of a KeyboardEvent.code name; 0 for a name the program does not know.
uint16_t UsageOfBrowserKeyCode(std::string_view code);
