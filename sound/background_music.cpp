#include "sound/background_music.h"

// Silent until the music player is built.
void StartMusicPlayer() {}
void PlayTrack(std::string_view) {}
void StopTrack() {}
