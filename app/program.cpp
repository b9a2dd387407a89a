#include "app/program.h"

#include "app/driver_directory.h"
#include "app/main_menu.h"
#include "app/music_tracks.h"
#include "platform/exit_hooks.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "sound/background_music.h"
#include "sound/voice_driver_loader.h"
#include "vector/working_vector.h"

void RunProgram() {
  ResetKeyboard();
  StartVoiceDriverLoader();
  StartMusicPlayer();
  // The graphics library needs no start-up step of its own here.
  PlayTrack(kMenuTrack);  // the menu track starts while the screen is still in text mode
  RandomizeVector(SortVector.elements);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, DriverDirectory());
  ClearDevice();  // with no screen, this is where the program stops with the library's message
  MainMenu();
  StopTrack();
  CloseGraph();
  Halt(0);
}
