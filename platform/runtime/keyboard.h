#pragma once
// The keyboard as a PC program reads it: one blocking read gives one character code; an
// extended key (arrows, function keys, Alt combinations) gives 0 and then its scan code at
// the next read. Keystrokes wait in a type-ahead buffer of 15, as in the PC's BIOS.

#include <cstdint>

#include "platform/keys/break_request.h"
#include "platform/keys/key_buffer.h"

// Key codes the program tests.
inline constexpr uint8_t kKeyBackspace = 8;
inline constexpr uint8_t kKeyEnter = 13;
inline constexpr uint8_t kKeyEsc = 27;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanDown = 80;
inline constexpr uint8_t kScanLeft = 75;
inline constexpr uint8_t kScanRight = 77;

// Exit code of a program ended by a break request.
inline constexpr int kBreakExitCode = 255;

// Waits for a key and returns one code. A pending break request ends the program here,
// with exit code 255, before any code is returned.
uint8_t ReadKey();

// Whether the code the last ReadKey gave is an extended key's scan code (the second code of
// an arrow, a function key, an Alt combination) rather than a character: Alt+N's scan code
// is the digit 1's character code.
bool LastKeyWasScanCode();

// The keystrokes typed ahead: the console in force's.
KeyBuffer& TypeAhead();

// Forgets the keys typed ahead, the pending break and a half-read extended key: the start-up
// step of the keyboard (the pauses need none), and a new run in tests.
void ResetKeyboard();
