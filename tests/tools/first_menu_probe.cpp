// Starts the program as it really starts (the SDL window, the music) and ends it as soon
// as the first menu is on the screen, so that timing the whole process gives the start-up
// time to the first drawn menu.

#include "app/program.h"
#include "platform/console.h"
#include "platform/exit_hooks.h"
#include "platform/music_kit.h"
#include "platform/sdl/sdl_console.h"
#include "platform/sdl/sdl_music_kit.h"
#include "platform/sdl/sdl_voice_driver_port.h"
#include "platform/voice_driver_port.h"

namespace {

// The real console, ending the program at its first key wait, once the menu is shown.
class FirstMenuConsole final : public Console {
 public:
  explicit FirstMenuConsole(Console& real) : real_(real) {}
  bool OpenScreen() override { return real_.OpenScreen(); }
  void CloseScreen() override { real_.CloseScreen(); }
  void Pause(uint16_t ms) override { real_.Pause(ms); }
  void WaitForKeystroke() override {
    real_.Pause(1);  // shows the frame
    Halt(0);
  }
  TimeOfDay Now() override { return real_.Now(); }
  void Terminate(int exitCode) override { real_.Terminate(exitCode); }

 private:
  Console& real_;
};

}  // namespace

int main() {
  static FirstMenuConsole console(SdlConsole());
  UseConsole(console);
  UseMusicKit(SdlMusicKit());
  UseVoiceDriverPort(SdlVoiceDriverPort());
  RunProgram();
}
