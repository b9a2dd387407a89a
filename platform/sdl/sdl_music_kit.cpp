#include "platform/sdl/sdl_music_kit.h"

#include <SDL.h>
#include <xmp.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ports/music_kit_core.h"
#include "platform/sdl/muted_standard_error.h"
#include "platform/sdl/sdl_audio.h"

namespace {

uint32_t PackVolumes(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return uint32_t{a} | uint32_t{b} << 8 | uint32_t{c} << 16 | uint32_t{d} << 24;
}

// One loaded module with its player started.
class Track {
 public:
  Track() : context_(xmp_create_context()) {}
  ~Track() {
    if (started_) xmp_end_player(context_);
    if (loaded_) xmp_release_module(context_);
    if (context_) xmp_free_context(context_);
  }
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;

  bool Load(const std::vector<uint8_t>& bytes, int rate, bool loops) {
    if (!context_) return false;
    loaded_ = xmp_load_module_from_memory(context_, bytes.data(), static_cast<long>(bytes.size())) == 0;
    if (!loaded_) return false;
    loops_ = loops;
    if (loops) {
      // The loop starts again at the first position, whatever restart position the module names.
      xmp_module_info info;
      xmp_get_module_info(context_, &info);
      if (info.mod) info.mod->rst = 0;
    }
    started_ = xmp_start_player(context_, rate, 0) == 0;
    return started_;
  }

  // Audio thread only, once the track is swapped in.
  void Mix(uint8_t* stream, int length, uint32_t volumes) {
    if (ended_) {
      std::memset(stream, 0, static_cast<size_t>(length));
      return;
    }
    if (volumes != appliedVolumes_) ApplyVolumes(volumes);
    // Loop count 0 plays on for ever; 1 ends after the order list is finished once.
    if (xmp_play_buffer(context_, stream, length, loops_ ? 0 : 1) != 0) {
      ended_ = true;
      std::memset(stream, 0, static_cast<size_t>(length));
    }
  }

  // Channel scales of 0 to 255 map onto libxmp's channel volumes of 0 to 100.
  void ApplyVolumes(uint32_t volumes) {
    for (int channel = 0; channel < 4; ++channel) {
      int scale = static_cast<int>(volumes >> (8 * channel) & 0xff);
      xmp_channel_vol(context_, channel, (scale * 100 + 127) / 255);
    }
    appliedVolumes_ = volumes;
  }

 private:
  xmp_context context_;
  bool loaded_ = false, started_ = false, loops_ = true, ended_ = false;
  uint32_t appliedVolumes_ = PackVolumes(255, 255, 255, 255);
};

// libxmp's tracks on SDL's audio thread; the rules of starting and stopping are the core's.
class SdlMusicKitImpl final : public MusicKitCore {
 public:
  void Start() override {}

  void SetChannelVolumes(uint8_t first, uint8_t second, uint8_t third, uint8_t fourth) override {
    volumes_.store(PackVolumes(first, second, third, fourth));
  }

  // The track goes on, unheard: the mixer plays silence in its place.
  void SetMuted(bool muted) override {
    if (device_) SDL_LockAudioDevice(device_);
    muted_ = muted;
    if (device_) SDL_UnlockAudioDevice(device_);
  }

  void Close() {
    StopTrack();
    CloseDevice();
    StopSdlAudio();
    ForgetOutputs();
  }

 private:
  bool SoundOutputWorks() override { return StartSdlAudio(); }

  uint16_t LoadTrack(std::vector<uint8_t>& bytes, uint16_t rate, bool loops) override {
    auto track = std::make_unique<Track>();
    if (!track->Load(bytes, rate, loops)) return kRefusedModule;
    track->ApplyVolumes(volumes_.load());
    loaded_ = std::move(track);
    return 0;
  }

  bool SoundTrack(uint16_t rate) override {
    if (!OpenDevice(rate)) {
      ReportNoSoundDevice();
      MarkSdlAudioUnused();
      return false;
    }
    SDL_LockAudioDevice(device_);
    mixed_ = loaded_.get();
    SDL_UnlockAudioDevice(device_);
    return true;
  }

  void EndTrack(bool sounding) override {
    if (sounding) {
      SDL_LockAudioDevice(device_);
      mixed_ = nullptr;
      SDL_UnlockAudioDevice(device_);
    }
    loaded_.reset();  // freed outside the lock: the mixer no longer sees it
  }

  // The device stays open from the first track on and plays silence between tracks.
  bool OpenDevice(int rate) {
    if (device_ && deviceRate_ == rate) return true;
    CloseDevice();
    SDL_AudioSpec wanted{}, obtained{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;  // libxmp's own output: signed 16-bit stereo
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = &SdlMusicKitImpl::MixInto;
    wanted.userdata = this;
    // No changes allowed: SDL converts to the device's own format and rate.
    {
      MutedStandardError muted;
      device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    }
    if (!device_) return false;
    deviceRate_ = rate;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void CloseDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    deviceRate_ = 0;
  }

  // SDL's audio thread, under the device lock.
  static void MixInto(void* self, Uint8* stream, int length) {
    auto* kit = static_cast<SdlMusicKitImpl*>(self);
    if (kit->mixed_ && !kit->muted_)
      kit->mixed_->Mix(stream, length, kit->volumes_.load());
    else
      std::memset(stream, 0, static_cast<size_t>(length));
  }

  std::atomic<uint32_t> volumes_{PackVolumes(255, 255, 255, 255)};
  std::unique_ptr<Track> loaded_;
  SDL_AudioDeviceID device_ = 0;
  int deviceRate_ = 0;
  Track* mixed_ = nullptr;  // what the mixer plays; changed only under the device lock
  bool muted_ = false;      // likewise
};

// Never destroyed: the audio thread may still run while the process ends.
SdlMusicKitImpl& Kit() {
  static auto* kit = new SdlMusicKitImpl;
  return *kit;
}

}  // namespace

MusicKit& SdlMusicKit() { return Kit(); }
int SdlMusicKitOutput() { return Kit().Output(); }
void CloseSdlMusicKit() { Kit().Close(); }
