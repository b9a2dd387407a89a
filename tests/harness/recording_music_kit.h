#pragma once
// A music kit that plays nothing and writes down every call, in order, as text. A test
// that wants to know more about the moment of a call (what the screen shows) looks from
// onCall, which runs as each call is written down.

#include <functional>
#include <string>
#include <vector>

#include "platform/ports/music_kit.h"

class RecordingMusicKit final : public MusicKit {
 public:
  std::vector<std::string> calls;
  bool playing = false;
  bool muted = false;
  std::function<void(const std::string& call)> onCall;

  void Start() override { Add("Start"); }
  void DetectOutputs() override { Add("DetectOutputs"); }
  void SetChannelVolumes(uint8_t a, uint8_t b, uint8_t c, uint8_t d) override {
    Add("SetChannelVolumes " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
        std::to_string(d));
  }
  void StartModule(uint16_t& result, uint16_t device, uint16_t rate, uint16_t option, uint16_t endOfSongMode,
                   const std::string& fileName) override {
    Add("StartModule " + std::to_string(device) + " " + std::to_string(rate) + " " + std::to_string(option) +
        " " + std::to_string(endOfSongMode) + " " + fileName);
    result = playing ? 1 : 0;
    playing = true;
  }
  void StopTrack() override {
    Add("StopTrack");
    playing = false;
  }
  void SetMuted(bool off) override {
    Add(off ? "SetMuted 1" : "SetMuted 0");
    muted = off;
  }

 private:
  void Add(std::string call) {
    calls.push_back(std::move(call));
    if (onCall) onCall(calls.back());
  }
};
