#pragma once
// Loads the sound card's voice driver at start-up and terminates it at exit.

// The loader's start-up step: installs its exit hook, then loads and initialises the driver.
void StartVoiceDriverLoader();
