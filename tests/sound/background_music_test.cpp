#include "sound/background_music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console/exit_hooks.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_music_kit.h"
#include "tests/harness/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

class BackgroundMusicTest : public ::testing::Test {
 protected:
  // The harness puts the quiet kit back, and forgets the fallback folder, at the end.
  void SetUp() override { UseMusicKit(kit); }

  std::string Here(const std::string& name) { return (folder.Path() / name).string(); }

  Harness h{Harness::Screen::Closed};
  ScratchDirectory folder;
  RecordingMusicKit kit;
};

TEST_F(BackgroundMusicTest, PlayTrackDetectsSetsFullVolumeAndStartsOnTheSoundOutput) {
  ScratchDirectory::Write("atomix.mod", {1});
  PlayTrack("atomix.mod");
  EXPECT_EQ(kit.calls, (std::vector<std::string>{"DetectOutputs", "SetChannelVolumes 255 255 255 255",
                                                 "StartModule 7 14422 0 4 " + Here("atomix.mod")}));
}

TEST_F(BackgroundMusicTest, TrackPathResolvesDotsAndMatchesTheNameWithoutRegardToCase) {
  fs::create_directories("music/deep");
  ScratchDirectory::Write("ATOMIX.MOD", {1});
  ScratchDirectory::Write("Circ.Mod", {1});
  ScratchDirectory::Write("music/deep/circ.mod", {1});
  struct Case {
    const char* name;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"atomix.mod", Here("ATOMIX.MOD")},
      {"./atomix.mod", Here("ATOMIX.MOD")},
      {"music/deep/../../circ.mod", Here("Circ.Mod")},
      {"music/./deep/CIRC.MOD", Here("music/deep/circ.mod")},
      {"missing.mod", Here("missing.mod")},
  };
  for (const Case& c : cases) EXPECT_EQ(TrackPath(c.name), c.path) << c.name;
}

TEST_F(BackgroundMusicTest, TrackPathPrefersTheExactNameThenTheFirstInNameOrder) {
  ScratchDirectory::Write("atomix.MOD", {1});
  ScratchDirectory::Write("Atomix.mod", {1});
  EXPECT_EQ(TrackPath("atomix.mod"), Here("Atomix.mod"));
  ScratchDirectory::Write("atomix.mod", {1});
  EXPECT_EQ(TrackPath("atomix.mod"), Here("atomix.mod"));
}

// The current directory first; the data folder only for a track the current directory lacks.
TEST_F(BackgroundMusicTest, ATrackMissingHereIsTakenFromTheFallbackDirectory) {
  fs::create_directories("data");
  const std::string data = Here("data");
  ScratchDirectory::Write("circ.mod", {1});
  ScratchDirectory::Write("data/circ.mod", {1});
  ScratchDirectory::Write("data/ATOMIX.MOD", {1});
  struct Case {
    const char* name;
    std::string fallback, path;
  };
  const std::vector<Case> cases = {
      {"circ.mod", data, Here("circ.mod")},                // in both: the current directory's
      {"atomix.mod", data, data + "/ATOMIX.MOD"},          // only in the data folder, matched by case
      {"./atomix.mod", data + "/", data + "/ATOMIX.MOD"},  // dots and a trailing slash
      {"missing.mod", data, Here("missing.mod")},          // nowhere: the current directory's path
      {"atomix.mod", "", Here("atomix.mod")},              // no fallback set
      {"atomix.mod", Here("nonexistent"), Here("atomix.mod")},
  };
  for (const Case& c : cases) {
    SetMusicFallbackDirectory(c.fallback);
    EXPECT_EQ(PlayedTrackPath(c.name), c.path) << c.name << " with " << c.fallback;
  }
  SetMusicFallbackDirectory(data);
  PlayTrack("atomix.mod");
  EXPECT_EQ(kit.calls.back(), "StartModule 7 14422 0 4 " + data + "/ATOMIX.MOD");
}

// A path longer than 255 characters is handed over whole: cut, it would name no file.
TEST_F(BackgroundMusicTest, DeepFolderPathIsNotCut) {
  fs::path deep = folder.Path();
  while (deep.string().size() < 300) deep /= "a-rather-long-folder-name";
  fs::create_directories(deep);
  fs::current_path(deep);
  ScratchDirectory::Write("circ.mod", {1});
  std::string path = TrackPath("circ.mod");
  EXPECT_GT(path.size(), 255u);
  EXPECT_EQ(path, (deep / "circ.mod").string());
}

// Below a working folder whose full path is longer than the system takes, the track is
// handed over as the name was given, which still opens.
TEST_F(BackgroundMusicTest, ATrackBelowAnOverlongFolderPathStillOpens) {
  const std::string step(200, 'f');
  size_t depth = 0;
  for (; folder.Path().string().size() + depth * (step.size() + 1) < 5000; ++depth) {
    fs::create_directory(step);
    fs::current_path(step);
  }
  fs::create_directory("music");
  ScratchDirectory::Write("Circ.MOD", {7, 8, 9});
  ScratchDirectory::Write("music/atomix.mod", {1});
  EXPECT_EQ(TrackPath("circ.mod"), "Circ.MOD");
  EXPECT_EQ(TrackPath("music/./ATOMIX.MOD"), "music/atomix.mod");
  PlayTrack("circ.mod");
  EXPECT_EQ(kit.calls.back(), "StartModule 7 14422 0 4 Circ.MOD");
  std::ifstream opened(TrackPath("circ.mod"), std::ios::binary);
  EXPECT_EQ(opened.get(), 7);
  opened.close();
  // The folders are taken down from the inside, where their relative names still work.
  fs::remove("Circ.MOD");
  fs::remove_all("music");
  for (; depth > 0; --depth) {
    fs::current_path("..");
    fs::remove(step);
  }
}

TEST_F(BackgroundMusicTest, MusicStopsOnTheWayOutAndTheChainGoesOn) {
  static int previousRan;
  previousRan = 0;
  ExitProc = [] { ++previousRan; };
  StartMusicPlayer();
  PlayTrack("atomix.mod");
  kit.calls.clear();
  EXPECT_THROW(Halt(3), ProgramExit);
  EXPECT_EQ(kit.calls, (std::vector<std::string>{"StopTrack"}));
  EXPECT_EQ(previousRan, 1);
  EXPECT_EQ(ExitProc, nullptr);
}

}  // namespace
