#include "platform/web/web_music_kit.h"

#include <emscripten.h>

#include <vector>

#include "platform/regular_file.h"

namespace {

// A MOD file's header ends with its signature at byte 1080.
constexpr size_t kModHeaderBytes = 1084;

// clang-format off
EM_JS(int, PageCanPlay, (), {
  return typeof AudioContext != "undefined" && !!Module.playMusic;
});

EM_JS(void, PlayInPage, (const uint8_t* bytes, int size, int loops), {
  Module.playMusic(HEAPU8.slice(bytes, bytes + size), loops != 0);
});

EM_JS(void, StopInPage, (), {
  if (Module.stopMusic) Module.stopMusic();
});

EM_JS(void, MuteInPage, (int muted), {
  if (Module.muteMusic) Module.muteMusic(muted != 0);
});
// clang-format on

class WebMusicKitImpl final : public MusicKit {
 public:
  // A run starts with the music on, whatever the page's player kept from the run before.
  void Start() override { MuteInPage(0); }

  void DetectOutputs() override {
    present_ = 1u << kSilentOutput;
    if (PageCanPlay()) present_ |= 1u << kSoundOutput;
  }

  // The program always plays at full volume; the player has no channel scales.
  void SetChannelVolumes(uint8_t, uint8_t, uint8_t, uint8_t) override {}

  void StartModule(uint16_t& result, uint16_t device, uint16_t, uint16_t, uint16_t endOfSongMode,
                   const std::string& fileName) override {
    if (playing_) {
      result = kRefusedBusy;
      return;
    }
    std::vector<uint8_t> bytes;
    if (!ReadRegularFile(fileName, kMaxModuleBytes, bytes)) {
      result = kRefusedFile;
      return;
    }
    if (bytes.size() < kModHeaderBytes) {
      result = kRefusedModule;
      return;
    }
    bool sounds = device < kOutputCount && (present_ >> device & 1u) && device == kSoundOutput;
    if (sounds) PlayInPage(bytes.data(), static_cast<int>(bytes.size()), endOfSongMode == kLoopFromStart);
    playing_ = true;
    sounding_ = sounds;
    result = 0;
  }

  void StopTrack() override {
    if (!playing_) return;
    if (sounding_) StopInPage();
    playing_ = sounding_ = false;
  }

  // The page's player keeps the setting across tracks, as the desktop's kit does.
  void SetMuted(bool muted) override { MuteInPage(muted ? 1 : 0); }

 private:
  uint32_t present_ = 1u << kSilentOutput;
  bool playing_ = false, sounding_ = false;
};

}  // namespace

MusicKit& WebMusicKit() {
  static WebMusicKitImpl kit;
  return kit;
}
