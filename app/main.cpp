#include <cstdio>

#include "app/command_line.h"
#include "app/gif_from_command_line.h"
#include "app/program.h"
#include "platform/console/console.h"
#include "platform/ports/lesson_view.h"
#include "platform/ports/music_kit.h"
#include "platform/ports/voice_driver_port.h"
#include "platform/sdl/sdl_console.h"
#include "platform/sdl/sdl_lesson_panel.h"
#include "platform/sdl/sdl_music_kit.h"
#include "platform/sdl/sdl_voice_driver_port.h"

int main(int argc, char** argv) {
  // A command line that ends the program (--help, --version, a wrong option) ends it here,
  // before the window, the sound or the signals are touched.
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.exitCode >= 0) {
    std::fputs(line.error.c_str(), stderr);
    std::fputs(line.out.c_str(), stdout);
    // Help that could not be written (a full disk, a closed pipe) is no success.
    if (std::fflush(stdout) != 0 && line.exitCode == 0) {
      std::fputs("algoritmi: cannot write to standard output\n", stderr);
      return 1;
    }
    return line.exitCode;
  }
  if (!line.start.exportPath.empty()) return WriteGifOfStart(line.start, line.start.exportPath);
  UseConsole(SdlConsole());
  UseMusicKit(SdlMusicKit());
  UseVoiceDriverPort(SdlVoiceDriverPort());
  UseLessonDisplay(TheSdlLessonPanel());
  RunProgramWith(line.start);
}
