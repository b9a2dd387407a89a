#pragma once
// The way into a loaded Sound Blaster voice driver image. The image is real-mode code for
// the card and cannot run here, so every call goes through this port: the real port stands
// in for the driver, tests record the calls.

#include <cstdint>

// Driver functions the program calls.
inline constexpr uint16_t kVoiceInitialise = 3;
inline constexpr uint16_t kVoiceSetStatusWord = 5;
inline constexpr uint16_t kVoiceTerminate = 9;

class VoiceDriverPort {
 public:
  virtual ~VoiceDriverPort() = default;
  // A far call to the image's first byte with `function` in BX; `statusWord` is what ES:DI
  // points at (function 5 only, null otherwise). Returns AX.
  virtual uint16_t Call(const uint8_t* entry, uint16_t function, uint16_t* statusWord) = 0;
};

// The port in force: until one is chosen, a driver whose initialisation always fails.
VoiceDriverPort& ActiveVoiceDriverPort();
void UseVoiceDriverPort(VoiceDriverPort& port);
// Back to the port whose initialisation always fails.
void UseNoVoiceDriverPort();
