// The order of start-up and shutdown: the voice driver first, then the music player, the
// menu track while the screen is still in text mode and before the vector is filled, then
// graphics; at the end the music stops while the screen is still open, and the voice
// driver's exit hook runs last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_session.h"
#include "app/program.h"
#include "platform/bgi/graphics.h"
#include "platform/ports/music_kit.h"
#include "platform/ports/voice_driver_port.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_directory.h"

namespace {

std::vector<std::string> trail;

// Where the program stands when a call arrives: graphics open or not, vector filled or not.
std::string Moment() {
  const MenuSession* menu = RunningMenuSession();
  return std::string(GraphicsStarted() ? " [graphics]" : " [text]") +
         (menu && menu->vector.count ? " [vector]" : "");
}

class TrailMusicKit final : public MusicKit {
 public:
  void Start() override { trail.push_back("kit start" + Moment()); }
  void DetectOutputs() override {}
  void SetChannelVolumes(uint8_t, uint8_t, uint8_t, uint8_t) override {}
  void StartModule(uint16_t& result, uint16_t, uint16_t, uint16_t, uint16_t,
                   const std::string& file) override {
    trail.push_back("play " + file.substr(file.find_last_of('/') + 1) + Moment());
    result = 0;
  }
  void StopTrack() override { trail.push_back("stop" + Moment()); }
  void SetMuted(bool) override {}
};

class TrailVoiceDriver final : public VoiceDriverPort {
 public:
  uint16_t Call(const uint8_t*, uint16_t function, uint16_t*) override {
    trail.push_back("driver " + std::to_string(function) + Moment());
    return 0;
  }
};

TEST(StartupOrder, ServicesStartAndStopInTheirOrder) {
  ScratchDirectory folder;
  std::vector<uint8_t> driver(64, 0x90);
  driver[3] = 'C', driver[4] = 'T';
  ScratchDirectory::Write(folder.Path() / "CT-VOICE.DRV", driver);
  ScratchDirectory::Write(folder.Path() / "atomix.mod", {1, 2, 3});

  Harness h(Harness::Screen::Closed);
  TrailMusicKit kit;
  TrailVoiceDriver port;
  UseMusicKit(kit);
  UseVoiceDriverPort(port);
  trail.clear();
  h.console.onKeyWait = [] { trail.push_back("menu waits" + Moment()); };
  h.console.Type("\x1b");
  EXPECT_EQ(ExitCodeOf(RunProgram), 0);
  EXPECT_EQ(trail, (std::vector<std::string>{
                       "driver 3 [text]",
                       "driver 5 [text]",
                       "kit start [text]",
                       "play atomix.mod [text]",
                       "menu waits [graphics] [vector]",
                       "stop [graphics] [vector]",
                       "stop [text] [vector]",  // the music's exit hook, which covers every way out
                       "driver 9 [text] [vector]",
                   }));
}

}  // namespace
