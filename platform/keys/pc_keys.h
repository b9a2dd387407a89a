#pragma once
// How the keys of a modern keyboard reach the program as the codes a PC keyboard gave.

#include <optional>

#include "platform/keys/key_buffer.h"
#include "platform/keys/key_press.h"

// The keystroke a key press gives, or nothing when the key's text arrives separately as
// text input (printable characters) or the key gives no code at all (lone modifiers).
std::optional<Keystroke> KeystrokeOfKeyPress(const KeyPress& key);

// The keystroke of one character of text input; nothing while Ctrl or the left Alt is held,
// since those chords are read from the key itself.
std::optional<Keystroke> KeystrokeOfText(char32_t codePoint, KeyMods mods);
