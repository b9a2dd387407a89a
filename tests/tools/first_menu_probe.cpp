// Starts the program as it really starts (the SDL window, the music) and ends it as soon
// as the first menu is on the screen, so that timing the whole process gives the start-up
// time to the first drawn menu.

#include "app/program.h"
#include "platform/console/console.h"
#include "platform/console/exit_hooks.h"
#include "platform/ports/music_kit.h"
#include "platform/ports/voice_driver_port.h"
#include "platform/sdl/sdl_console.h"
#include "platform/sdl/sdl_music_kit.h"
#include "platform/sdl/sdl_voice_driver_port.h"
#include "tests/harness/forwarding_console.h"

namespace {

// The real console, ending the program at its first key wait, once the menu is shown.
class FirstMenuConsole final : public ForwardingConsole {
 public:
  using ForwardingConsole::ForwardingConsole;
  void WaitForKeystroke() override {
    Real().Pause(1);  // shows the frame
    Halt(0);
  }
};

}  // namespace

int main() {
  static FirstMenuConsole console(SdlConsole());
  UseConsole(console);
  UseMusicKit(SdlMusicKit());
  UseVoiceDriverPort(SdlVoiceDriverPort());
  RunProgram();
}
