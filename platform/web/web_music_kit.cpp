#include "platform/web/web_music_kit.h"

#include <emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ports/music_kit_core.h"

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

// Whether the page is still fetching this file of the program's (the music comes after the
// first menu), so that its player can take it by name once it is there.
EM_JS(int, FileComingToPage, (const char* path), {
  return Module.fileComing && Module.fileComing(UTF8ToString(path)) ? 1 : 0;
});

EM_JS(void, PlayComingInPage, (const char* path, int loops), {
  Module.playMusic(UTF8ToString(path), loops != 0);
});

EM_JS(void, StopInPage, (), {
  if (Module.stopMusic) Module.stopMusic();
});

EM_JS(void, MuteInPage, (int muted), {
  if (Module.muteMusic) Module.muteMusic(muted != 0);
});
// clang-format on

// The page's player behind the core's rules of starting and stopping.
class WebMusicKitImpl final : public MusicKitCore {
 public:
  // A run starts with the music on, whatever the page's player kept from the run before.
  void Start() override { MuteInPage(0); }

  // The program always plays at full volume; the player has no channel scales.
  void SetChannelVolumes(uint8_t, uint8_t, uint8_t, uint8_t) override {}

  // The page's player keeps the setting across tracks, as the desktop's kit does.
  void SetMuted(bool muted) override { MuteInPage(muted ? 1 : 0); }

 private:
  bool SoundOutputWorks() override { return PageCanPlay() != 0; }

  // A module the page is still fetching is played by its name once it is there; its bytes
  // are then checked by the page's player alone.
  bool ReadModule(const std::string& fileName, std::vector<uint8_t>& bytes) override {
    coming_.clear();
    if (MusicKitCore::ReadModule(fileName, bytes)) return true;
    if (FileComingToPage(fileName.c_str()) == 0) return false;
    coming_ = fileName;
    return true;
  }

  // The player reads the module itself; here a file too short for a MOD header is refused.
  uint16_t LoadTrack(std::vector<uint8_t>& bytes, uint16_t, bool loops) override {
    loops_ = loops;
    if (!coming_.empty()) return 0;
    if (bytes.size() < kModHeaderBytes) return kRefusedModule;
    bytes_ = std::move(bytes);
    return 0;
  }

  // The player keeps its own copy of the bytes.
  bool SoundTrack(uint16_t) override {
    if (!coming_.empty()) {
      PlayComingInPage(coming_.c_str(), loops_ ? 1 : 0);
      return true;
    }
    PlayInPage(bytes_.data(), static_cast<int>(bytes_.size()), loops_ ? 1 : 0);
    std::vector<uint8_t>().swap(bytes_);
    return true;
  }

  void EndTrack(bool sounding) override {
    if (sounding) StopInPage();
    std::vector<uint8_t>().swap(bytes_);
    coming_.clear();
  }

  std::vector<uint8_t> bytes_;  // the loaded track's, until the player takes them
  std::string coming_;          // the loaded track's file, when the page is still fetching it
  bool loops_ = true;
};

}  // namespace

MusicKit& WebMusicKit() {
  static WebMusicKitImpl kit;
  return kit;
}
