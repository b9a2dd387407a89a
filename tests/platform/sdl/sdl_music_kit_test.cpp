/*
 * Plays module files through the one shared music kit and checks which output each track ends up
 * on, from the start result and SdlMusicKitOutput, which is -1 when nothing plays. The fixture
 * closes the kit around each test, since the kit outlives the test objects, and picks the audio
 * driver through the environment before the first start. The tests then cover the fallback to the
 * silent output, refused files and repeated starts. A start during a playing track is refused, so
 * each test stops one track before it begins the next.
 */
#include "platform/sdl/sdl_music_kit.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <xmp.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_directory.h"
#include "tools/mod_writer.h"
#include "tools/sample_synth.h"

namespace fs = std::filesystem;

namespace {

// A one-pattern song: a square tone on every beat.
std::vector<uint8_t> SmallModule() {
  ModModule module;
  module.title = "fixture";
  module.samples[0].name = "square";
  module.samples[0].data = Tone(261.63, ToneShape{});
  module.order = {0};
  module.patterns.resize(1);
  // Sample numbers in a cell count from 1, so 1 means samples[0] and 0 in the speed cell below
  // means no sample. The speed sits in the second channel to leave the first note's cell alone.
  for (size_t row = 0; row < kModRows; row += 4) module.patterns[0].rows[row][0] = {1, NotePeriod(12), 0, 0};
  module.patterns[0].rows[0][1] = {0, 0, kEffectSetSpeed, 6};
  return WriteMod(module);
}

// The real kit, on SDL's dummy audio driver (it mixes in real time and plays to nowhere).
class SdlMusicKitTest : public ::testing::Test {
 protected:
  void SetUp() override { UseDriver("dummy"); }
  void TearDown() override {
    CloseSdlMusicKit();
    unsetenv("SDL_AUDIODRIVER");
  }

  static void UseDriver(const char* driver) {
    // SDL reads the variable when its audio starts, so audio still running from an earlier driver
    // has to be closed first.
    CloseSdlMusicKit();
    setenv("SDL_AUDIODRIVER", driver, 1);
  }

  uint16_t Start(const std::string& file, uint16_t device = kSoundOutput) {
    // Starts at a failure value, so a StartModule that never wrote its result would not pass as a
    // success.
    uint16_t result = 0xffff;
    kit.DetectOutputs();
    kit.SetChannelVolumes(255, 255, 255, 255);
    kit.StartModule(result, device, 14422, 0, kLoopFromStart, file);
    return result;
  }

  std::string Music(const char* name) { return DataDirectory() + "/" + name; }

  MusicKit& kit = SdlMusicKit();
};

TEST_F(SdlMusicKitTest, PlaysOnTheSoundOutputAndRefusesASecondStart) {
  ASSERT_EQ(Start(Music("atomix.mod")), 0);
  EXPECT_EQ(SdlMusicKitOutput(), kSoundOutput);
  EXPECT_NE(Start(Music("circ.mod")), 0);
  EXPECT_EQ(SdlMusicKitOutput(), kSoundOutput);  // the first track goes on
  kit.StopTrack();
  EXPECT_EQ(SdlMusicKitOutput(), -1);
  kit.StopTrack();  // nothing plays: nothing happens
  EXPECT_EQ(SdlMusicKitOutput(), -1);
  EXPECT_EQ(Start(Music("circ.mod")), 0);
}

TEST_F(SdlMusicKitTest, AnOutputNotPresentGivesWayToTheSoundOutput) {
  // Device 3 is not among the outputs found, yet the start succeeds. The silent output, asked for
  // by its own number, is kept even though sound is available.
  ASSERT_EQ(Start(Music("circ.mod"), 3), 0);
  EXPECT_EQ(SdlMusicKitOutput(), kSoundOutput);
  kit.StopTrack();
  ASSERT_EQ(Start(Music("circ.mod"), kSilentOutput), 0);
  EXPECT_EQ(SdlMusicKitOutput(), kSilentOutput);
}

TEST_F(SdlMusicKitTest, WithoutAUsableAudioDriverPlaysToTheSilentOutput) {
  UseDriver("no-such-driver");
  ASSERT_EQ(Start(Music("atomix.mod")), 0);
  EXPECT_EQ(SdlMusicKitOutput(), kSilentOutput);
  // A track on the silent output counts as playing, so it blocks a second start just as an audible
  // one does.
  EXPECT_NE(Start(Music("atomix.mod")), 0);
  kit.StopTrack();
  EXPECT_EQ(SdlMusicKitOutput(), -1);
}

// SDL's disk driver starts, but its device cannot open a file in a folder that is not there:
// audio with no device, which is let go at the first idle wait and never started again.
TEST_F(SdlMusicKitTest, AudioWithNoDeviceStopsAtAnIdleWaitAndStaysStopped) {
  UseDriver("disk");
  // Must be set before the start, because the disk driver opens this file only when its device is
  // opened.
  setenv("SDL_DISKAUDIOFILE", "/no-such-folder/sound.raw", 1);
  ASSERT_EQ(Start(Music("atomix.mod")), 0);
  EXPECT_EQ(SdlMusicKitOutput(), kSilentOutput);
  EXPECT_TRUE(SdlAudioUnusedAndRunning());
  StopUnusedSdlAudio();
  EXPECT_FALSE(SdlAudioUnusedAndRunning());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // The track outlives the audio that was let go, so it still has to be stopped before the next
  // start.
  kit.StopTrack();
  ASSERT_EQ(Start(Music("circ.mod")), 0);
  EXPECT_EQ(SdlMusicKitOutput(), kSilentOutput);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(SdlMusicKitTest, RefusesWhatIsNoModule) {
  ScratchDirectory folder;
  std::vector<uint8_t> good = SmallModule();
  std::vector<uint8_t> garbage(4000);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 131 + 17);
  ScratchDirectory::Write("good.mod", good);
  ScratchDirectory::Write("empty.mod", {});
  ScratchDirectory::Write("garbage.mod", garbage);
  // A four-channel module has 1084 bytes of header and then 1024 bytes for each pattern. This file
  // ends before its only pattern, and the next one, at 1500 bytes, ends 416 bytes into it.
  ScratchDirectory::Write("header-only.mod", std::vector<uint8_t>(good.begin(), good.begin() + 1084));
  ScratchDirectory::Write("cut-in-pattern.mod", std::vector<uint8_t>(good.begin(), good.begin() + 1500));
  fs::create_directory("folder.mod");
  // The uncut module plays first, which shows that the refusals below come from the contents and
  // not from the folder or the way of starting.
  ASSERT_EQ(Start("good.mod"), 0);
  kit.StopTrack();
  for (const char* file :
       {"missing.mod", "folder.mod", "empty.mod", "garbage.mod", "header-only.mod", "cut-in-pattern.mod"}) {
    EXPECT_NE(Start(file), 0) << file;
    EXPECT_EQ(SdlMusicKitOutput(), -1) << file;
  }
}

// libxmp takes a song whose sample data is missing altogether; it plays, as silence.
TEST_F(SdlMusicKitTest, SongWithoutSampleDataPlaysSilence) {
  ScratchDirectory folder;
  std::vector<uint8_t> good = SmallModule();
  ModModule parsed;
  ASSERT_TRUE(ReadMod(good, parsed));
  // The sample data is the last part of the file, so dropping its length from the end leaves
  // header and pattern whole.
  std::vector<uint8_t> songOnly(good.begin(), good.end() - static_cast<long>(parsed.samples[0].data.size()));
  ScratchDirectory::Write("no-sample-data.mod", songOnly);
  ASSERT_EQ(Start("no-sample-data.mod"), 0);
  kit.StopTrack();
  EXPECT_EQ(SdlMusicKitOutput(), -1);

  // The kit only tells that a track plays, so libxmp renders the same bytes here directly to
  // measure the level.
  xmp_context context = xmp_create_context();
  ASSERT_EQ(xmp_load_module_from_memory(context, songOnly.data(), static_cast<long>(songOnly.size())), 0);
  xmp_start_player(context, 14422, 0);
  // Two seconds of stereo at 14422 frames a second: 57688 values. libxmp wants the size in bytes,
  // hence the doubling in the call.
  std::vector<int16_t> render(14422 * 2 * 2);
  xmp_play_buffer(context, render.data(), static_cast<int>(render.size() * 2), 0);
  EXPECT_EQ(MeasureLevels(render.data(), render.size()).peak, 0);
  xmp_end_player(context);
  xmp_release_module(context);
  xmp_free_context(context);
}

// Run under the sanitizer build, this shows that a track gives back all it took.
TEST_F(SdlMusicKitTest, AThousandStartsAndStops) {
  for (int i = 0; i < 1000; ++i) {
    // Each start succeeds only if the stop before it fully ended the other track.
    ASSERT_EQ(Start(Music(i % 2 ? "circ.mod" : "atomix.mod")), 0);
    kit.StopTrack();
  }
}

}  // namespace
