// The rules both real music kits keep, over a backend that records what it is asked: a
// second start refused while the first track goes on, files that are no module refused with
// their codes and nothing left playing, the output chosen by one rule, a sound device that
// will not open taken as missing from then on, and a stop that ends the track it started.

#include "platform/ports/music_kit_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "tests/harness/scratch_directory.h"

namespace {

class RecordingBackend final : public MusicKitCore {
 public:
  bool soundWorks = true;
  bool deviceOpens = true;
  uint16_t loadAnswer = 0;
  bool loadThrows = false;
  std::vector<std::string> calls;

  void Start() override {}
  void SetChannelVolumes(uint8_t, uint8_t, uint8_t, uint8_t) override {}
  void SetMuted(bool) override {}
  using MusicKitCore::ForgetOutputs;

 private:
  bool SoundOutputWorks() override {
    calls.push_back("works?");
    return soundWorks;
  }
  uint16_t LoadTrack(std::vector<uint8_t>& bytes, uint16_t rate, bool loops) override {
    if (loadThrows) throw std::bad_alloc();
    calls.push_back("load " + std::to_string(bytes.size()) + " " + std::to_string(rate) +
                    (loops ? " loops" : ""));
    return loadAnswer;
  }
  bool SoundTrack(uint16_t rate) override {
    calls.push_back("sound " + std::to_string(rate));
    return deviceOpens;
  }
  void EndTrack(bool sounding) override { calls.push_back(sounding ? "end sounding" : "end silent"); }
};

class MusicKitCoreTest : public ::testing::Test {
 protected:
  uint16_t Start(uint16_t device = kSoundOutput, const std::string& file = "song.mod",
                 uint16_t endOfSongMode = kLoopFromStart) {
    uint16_t result = 0xffff;
    kit.StartModule(result, device, 14422, 0, endOfSongMode, file);
    return result;
  }

  ScratchDirectory folder;
  RecordingBackend kit;
};

TEST_F(MusicKitCoreTest, PlaysTheFileWholeAndRefusesASecondStartWhileTheFirstGoesOn) {
  ScratchDirectory::Write("song.mod", std::vector<uint8_t>(2000, 1));
  kit.DetectOutputs();
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(kit.Output(), kSoundOutput);
  EXPECT_EQ(Start(), kRefusedBusy);
  EXPECT_EQ(kit.Output(), kSoundOutput);
  kit.StopTrack();
  EXPECT_EQ(kit.Output(), -1);
  kit.StopTrack();  // nothing plays: nothing happens
  ASSERT_EQ(Start(kSoundOutput, "song.mod", 0), 0);
  EXPECT_EQ(kit.calls, (std::vector<std::string>{"works?", "load 2000 14422 loops", "sound 14422",
                                                 "end sounding", "load 2000 14422", "sound 14422"}));
}

TEST_F(MusicKitCoreTest, RefusesWhatCannotBeReadOrLoadedAndLeavesNothingPlaying) {
  ScratchDirectory::Write("song.mod", std::vector<uint8_t>(2000, 1));
  ScratchDirectory::Write("empty.mod", {});
  std::filesystem::create_directory("folder.mod");
  kit.DetectOutputs();
  for (const char* file : {"missing.mod", "empty.mod", "folder.mod"}) {
    EXPECT_EQ(Start(kSoundOutput, file), kRefusedFile) << file;
    EXPECT_EQ(kit.Output(), -1) << file;
  }
  kit.loadAnswer = kRefusedModule;
  EXPECT_EQ(Start(), kRefusedModule);
  EXPECT_EQ(kit.Output(), -1);
  kit.loadAnswer = 0;
  kit.loadThrows = true;
  EXPECT_EQ(Start(), kRefusedMemory);
  EXPECT_EQ(kit.Output(), -1);
  kit.loadThrows = false;
  kit.StopTrack();  // none of them plays: nothing to end
  EXPECT_EQ(kit.calls, (std::vector<std::string>{"works?", "load 2000 14422 loops"}));
  EXPECT_EQ(Start(), 0);  // nothing was left behind that holds the kit busy
}

TEST_F(MusicKitCoreTest, TheOutputAskedForWhenPresentElseTheSoundOutputElseTheSilentOne) {
  ScratchDirectory::Write("song.mod", std::vector<uint8_t>(2000, 1));
  struct Case {
    bool soundPresent;
    uint16_t asked;
    int output;
  };
  const Case cases[] = {
      {true, kSoundOutput, kSoundOutput},
      {true, kSilentOutput, kSilentOutput},
      {true, 3, kSoundOutput},
      {true, kOutputCount, kSoundOutput},
      {true, 0xffff, kSoundOutput},
      {false, kSoundOutput, kSilentOutput},
      {false, 3, kSilentOutput},
      {false, kSilentOutput, kSilentOutput},
  };
  for (const Case& c : cases) {
    kit.soundWorks = c.soundPresent;
    kit.DetectOutputs();
    kit.calls.clear();
    ASSERT_EQ(Start(c.asked), 0) << c.asked;
    EXPECT_EQ(kit.Output(), c.output) << "asked " << c.asked << ", sound present " << c.soundPresent;
    kit.StopTrack();
    const bool sounded = c.output == kSoundOutput;
    EXPECT_EQ(kit.calls.back(), sounded ? "end sounding" : "end silent") << c.asked;
    EXPECT_EQ(kit.calls.size(), sounded ? 3u : 2u) << c.asked;
  }
}

TEST_F(MusicKitCoreTest, ASoundDeviceThatWillNotOpenLeavesTheSilentOutputUntilTheOutputsAreForgotten) {
  ScratchDirectory::Write("song.mod", std::vector<uint8_t>(2000, 1));
  kit.DetectOutputs();
  kit.deviceOpens = false;
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(kit.Output(), kSilentOutput);
  EXPECT_EQ(Start(), kRefusedBusy);  // the silent track plays on
  kit.StopTrack();
  EXPECT_EQ(kit.calls.back(), "end silent");

  kit.deviceOpens = true;
  kit.calls.clear();
  kit.DetectOutputs();  // the failed device is not asked again
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(kit.Output(), kSilentOutput);
  kit.StopTrack();
  EXPECT_EQ(kit.calls, (std::vector<std::string>{"load 2000 14422 loops", "end silent"}));

  kit.ForgetOutputs();
  ASSERT_EQ(Start(), 0);  // nothing detected yet: the silent output alone
  EXPECT_EQ(kit.Output(), kSilentOutput);
  kit.StopTrack();
  kit.DetectOutputs();
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(kit.Output(), kSoundOutput);
}

}  // namespace
