#include "sound/background_music.h"

#include <limits.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/base/folder_entry.h"
#include "platform/console/exit_hooks.h"
#include "platform/ports/music_kit.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kSampleRate = 14422;
constexpr uint16_t kNormalEffects = 0;
constexpr uint8_t kFullVolume = 255;

uint16_t playResult = 0;  // written by the kit, never read
ExitHook previousExitHook = nullptr;

// The music must not outlive the program: whichever way it ends, the track stops before
// the sound device shuts down.
void StopMusicAtExit() {
  StopTrack();
  ExitProc = previousExitHook;
}

// Where a track missing from the current directory is looked for; empty for nowhere.
std::string fallbackDirectory;

// The path with "." and ".." resolved, its file name matched to the folder's entry without
// regard to case.
fs::path MatchedPath(fs::path path) {
  std::error_code error;
  path = path.lexically_normal();
  std::string wanted = path.filename().string();
  if (wanted.empty() || fs::exists(path, error)) return path;
  std::string found =
      FolderEntryIgnoringCase(path.has_parent_path() ? path.parent_path() : fs::path("."), wanted);
  if (!found.empty()) path.replace_filename(found);
  return path;
}

}  // namespace

std::string TrackPath(std::string_view name) {
  std::error_code error;
  fs::path here = fs::current_path(error);
  fs::path path = fs::path(name);
  // A full path longer than the system takes would name no file at all; the name as it was
  // given, against the current directory, still opens the same file.
  if (!error && (here / path).native().size() < PATH_MAX) path = here / path;
  return MatchedPath(path).string();
}

void SetMusicFallbackDirectory(std::string directory) { fallbackDirectory = std::move(directory); }

std::string PlayedTrackPath(std::string_view name) {
  std::string path = TrackPath(name);
  std::error_code error;
  if (fallbackDirectory.empty() || fs::path(name).is_absolute() || fs::exists(path, error)) return path;
  fs::path there = MatchedPath(fs::path(fallbackDirectory) / fs::path(name));
  return fs::exists(there, error) ? there.string() : path;
}

void StartMusicPlayer() {
  ActiveMusicKit().Start();
  previousExitHook = ExitProc;
  ExitProc = StopMusicAtExit;
}

void PlayTrack(std::string_view name) {
  MusicKit& kit = ActiveMusicKit();
  kit.DetectOutputs();
  kit.SetChannelVolumes(kFullVolume, kFullVolume, kFullVolume, kFullVolume);
  kit.StartModule(playResult, kSoundOutput, kSampleRate, kNormalEffects, kLoopFromStart,
                  PlayedTrackPath(name));
}

void StopTrack() { ActiveMusicKit().StopTrack(); }
