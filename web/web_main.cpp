// The program in a web page: the same program as app/main.cpp, over the page's console and
// music player. The page puts the fonts and the music in /data before it starts, and the
// program runs there, as the desktop program runs in the folder that holds its music.

#include <unistd.h>

#include "app/program.h"
#include "platform/console.h"
#include "platform/lesson_view.h"
#include "platform/music_kit.h"
#include "platform/web/web_console.h"
#include "platform/web/web_lesson_display.h"
#include "platform/web/web_music_kit.h"

int main() {
  if (chdir("/data") != 0) return 1;
  UseConsole(WebConsole());
  UseMusicKit(WebMusicKit());
  UseLessonDisplay(WebLessonDisplay());
  RunProgram();
}
