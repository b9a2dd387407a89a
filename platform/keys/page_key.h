#pragma once
// A key as the page reports it, KeyboardEvent.code naming its place, turned into the
// console's key press; and the chords the page leaves to the browser.

#include <optional>
#include <string_view>

#include "platform/keys/key_press.h"

// The key press of a key with this KeyboardEvent.code, the layout's unshifted character on
// it and the modifiers held; nothing for a chord that stays the browser's own: Ctrl+C is
// the page's copy and Ctrl+ScrollLock no break, since only Ctrl+Break (Ctrl+Pause) breaks.
std::optional<KeyPress> PageKeyPress(std::string_view code, char32_t layoutChar, KeyMods mods, bool repeat);
