#pragma once
// Loads the sound card's voice driver at start-up and terminates it at exit.

#include <cstdint>

#include "platform/console/exit_hooks.h"

// The loader's start-up step: installs its exit hook, then loads and initialises the driver.
void StartVoiceDriverLoader();

// Loads "CT-VOICE.DRV" from the current directory and initialises it. Result 0 when the
// driver is ready, 4 when the file is missing or its signature wrong, 5 when there is no
// memory for it (a file of 64 KB or more counts as that), else the driver's own error code.
uint8_t LoadVoiceDriver();

// The exit hook: terminates the driver if it was ready, then hands on to the previous hook.
void ReleaseVoiceDriver();

// What the loader keeps for the whole run.
struct VoiceDriverState {
  const uint8_t* entry = nullptr;  // the image's first byte; null when no memory was obtained
  uint16_t paragraphs = 0;         // the size of the image's block, in 16-byte paragraphs
  uint16_t statusWord = 0;         // handed to the driver, never read
  bool ready = false;
  ExitHook previousExitHook = nullptr;
};
const VoiceDriverState& VoiceDriver();
