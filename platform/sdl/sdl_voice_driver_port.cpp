#include "platform/sdl/sdl_voice_driver_port.h"

#include "platform/sdl/sdl_audio.h"

namespace {

// The driver's own code for a card that does not answer.
constexpr uint16_t kNoCard = 1;

class SdlVoiceDriverPortImpl final : public VoiceDriverPort {
 public:
  uint16_t Call(const uint8_t*, uint16_t function, uint16_t* statusWord) override {
    switch (function) {
      case kVoiceInitialise: return StartSdlAudio() ? 0 : kNoCard;
      case kVoiceSetStatusWord:
        statusWord_ = statusWord;  // no voice is ever played, so nothing is written there
        return 0;
      case kVoiceTerminate: statusWord_ = nullptr; return 0;
      default: return 0;
    }
  }

 private:
  uint16_t* statusWord_ = nullptr;
};

}  // namespace

VoiceDriverPort& SdlVoiceDriverPort() {
  static SdlVoiceDriverPortImpl port;
  return port;
}
