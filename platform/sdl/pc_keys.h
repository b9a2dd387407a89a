#pragma once
// How the keys of a modern keyboard reach the program as the codes a PC keyboard gave.

#include <SDL.h>

#include <optional>

#include "platform/keyboard.h"

// The keystroke a key press gives, or nothing when the key's text arrives separately as
// text input (printable characters) or the key gives no code at all (lone modifiers).
std::optional<Keystroke> KeystrokeOfKeyDown(const SDL_Keysym& key);

// The keystroke of one character of text input; nothing while Ctrl or Alt is held, since
// those chords are read from the key itself.
std::optional<Keystroke> KeystrokeOfText(uint32_t codePoint, SDL_Keymod mods);
