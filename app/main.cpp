/*
 * Installs the SDL console, music kit, voice driver port and lesson panel before anything else,
 * because RunProgram works through them from its start and never comes back here.
 */
#include "app/program.h"
#include "platform/console/console.h"
#include "platform/ports/lesson_view.h"
#include "platform/ports/music_kit.h"
#include "platform/ports/voice_driver_port.h"
#include "platform/sdl/sdl_console.h"
#include "platform/sdl/sdl_lesson_panel.h"
#include "platform/sdl/sdl_music_kit.h"
#include "platform/sdl/sdl_voice_driver_port.h"

int main() {  // the program takes no arguments; any given are ignored
  UseConsole(SdlConsole());
  UseMusicKit(SdlMusicKit());
  UseVoiceDriverPort(SdlVoiceDriverPort());
  UseLessonDisplay(TheSdlLessonPanel());
  RunProgram();
}
