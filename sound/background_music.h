#pragma once
// The background music: the menu's track and the demonstrations' track.

#include <string>
#include <string_view>

// The music player's start-up step. It also arranges for the music to stop however the
// program ends.
void StartMusicPlayer();
// Starts a track from the current directory, or else from the fallback directory, looping;
// silence when it cannot be played.
// Does not stop a track that plays: that one goes on.
void PlayTrack(std::string_view name);
// Stops the track that plays, if any.
void StopTrack();

// The path PlayTrack hands to the kit: the name against the current directory, "." and ".."
// resolved, the file name matched to the directory's entry without regard to case. It is the
// full path, unless that would be longer than the system takes: then the name as given.
std::string TrackPath(std::string_view name);

// The folder a track is looked for in when the current directory has none of that name: the
// program's data folder, so that a program started from any folder plays its music.
void SetMusicFallbackDirectory(std::string directory);
// The path PlayTrack hands to the kit: TrackPath's, unless no file lies there and the
// fallback directory holds one of that name (matched the same way).
std::string PlayedTrackPath(std::string_view name);
