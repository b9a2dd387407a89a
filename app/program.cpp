#include "app/program.h"

#include <string>

#include "app/driver_directory.h"
#include "app/main_menu.h"
#include "app/music_tracks.h"
#include "chart/lesson.h"
#include "platform/bgi/graphics.h"
#include "platform/console/exit_hooks.h"
#include "platform/runtime/keyboard.h"
#include "sound/background_music.h"
#include "sound/voice_driver_loader.h"
#include "vector/working_vector.h"

void RunProgram() { RunProgramWith({}); }

void RunProgramStartingWith(const std::vector<uint8_t>& startingVector) {
  ProgramStart start;
  start.vector = startingVector;
  RunProgramWith(start);
}

void RunProgramWith(const ProgramStart& start) {
  // Before any music: a run that starts silent plays no note. A run with the defaults
  // leaves the console as it finds it.
  if (start.controls != StartingControls{}) ActiveConsole().UseStartingControls(start.controls);
  // What each demonstration does, move by move, for a panel beside the picture.
  Lesson lesson;
  const LessonListening listening(lesson);
  // The menu holds the working vector for the whole run; it is filled before the screen opens.
  MainMenu menu;
  ResetKeyboard();
  StartVoiceDriverLoader();
  StartMusicPlayer();
  // The data folder holds the music as well as the fonts: an installed program started from
  // any folder still plays it.
  const std::string dataDirectory = DriverDirectory();
  SetMusicFallbackDirectory(dataDirectory);
  // The graphics library needs no start-up step of its own here.
  PlayTrack(kMenuTrack);  // the menu track starts while the screen is still in text mode
  RandomizeVector(menu.session.vector);
  SetWorkingVector(menu.session.vector, start.vector);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, dataDirectory);
  ClearDevice();  // with no screen, this is where the program stops with the library's message
  menu.Run(start.item, start.otherMethods, start.exercise);
  StopTrack();
  CloseGraph();
  Halt(0);
}
