#pragma once
// The background music: the menu's track and the demonstrations' track.

#include <string_view>

// The music player's start-up step.
void StartMusicPlayer();
// Starts a track from the current directory, looping; silence when it cannot be played.
void PlayTrack(std::string_view name);
// Stops the track that plays, if any.
void StopTrack();
