#include "platform/ports/voice_driver_port.h"

namespace {

// With no sound output known, initialisation reports the card missing.
class NoVoiceDriverPort final : public VoiceDriverPort {
 public:
  uint16_t Call(const uint8_t*, uint16_t function, uint16_t*) override {
    return function == kVoiceInitialise ? 1 : 0;
  }
};

NoVoiceDriverPort none;
VoiceDriverPort* active = &none;

}  // namespace

VoiceDriverPort& ActiveVoiceDriverPort() { return *active; }
void UseVoiceDriverPort(VoiceDriverPort& port) { active = &port; }
void UseNoVoiceDriverPort() { active = &none; }
