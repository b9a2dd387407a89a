#include "platform/ports/music_kit.h"

namespace {

// The kit in force before one is chosen: it has no outputs to play to, so it refuses.
class NoMusicKit final : public MusicKit {
 public:
  void Start() override {}
  void DetectOutputs() override {}
  void SetChannelVolumes(uint8_t, uint8_t, uint8_t, uint8_t) override {}
  void StartModule(uint16_t& result, uint16_t, uint16_t, uint16_t, uint16_t, const std::string&) override {
    result = 1;
  }
  void StopTrack() override {}
  void SetMuted(bool) override {}
};

NoMusicKit none;
MusicKit* active = &none;

}  // namespace

MusicKit& ActiveMusicKit() { return *active; }
void UseMusicKit(MusicKit& kit) { active = &kit; }
void UseNoMusicKit() { active = &none; }
