// The program's two modules, as the build makes them.

#include <gtest/gtest.h>
#include <xmp.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/harness/harness.h"
#include "tools/mod_writer.h"
#include "tools/sample_synth.h"

namespace {

// The rate at which the background music tests expect PlayTrack to start a module.
constexpr int kRate = 14422;

// A file that cannot be opened gives an empty vector, which ReadMod refuses.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class MusicModulesTest : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Path() const { return DataDirectory() + "/" + GetParam(); }
};

TEST_P(MusicModulesTest, LoadsInLibxmpAsAProtrackerModuleOfFourChannels) {
  xmp_context context = xmp_create_context();
  ASSERT_EQ(xmp_load_module(context, Path().c_str()), 0);
  // Frame information, total_time included, is only to be had from a started player.
  xmp_start_player(context, kRate, 0);
  xmp_module_info info;
  xmp_get_module_info(context, &info);
  xmp_frame_info frame;
  xmp_get_frame_info(context, &frame);
  EXPECT_STREQ(info.mod->type, "Protracker M.K.");
  EXPECT_EQ(info.mod->chn, 4);
  EXPECT_GE(frame.total_time, 30000);  // milliseconds before the tune repeats
  xmp_end_player(context);
  xmp_release_module(context);
  xmp_free_context(context);
}

// Reads the built file as raw bytes, without libxmp, so that a slip in the format is not hidden by
// a tolerant player.
TEST_P(MusicModulesTest, KeepsTheConventionsOfAProtrackerSongThatLoops) {
  std::vector<uint8_t> bytes = ReadBytes(Path());
  ModModule module;
  ASSERT_TRUE(ReadMod(bytes, module));
  EXPECT_EQ(WriteMod(module), bytes);  // the writer and the reader agree byte for byte
  EXPECT_EQ(module.restart, 127);
  for (const ModSample& sample : module.samples) {
    // In Protracker's convention a repeat length of 1 at start 0 marks a sample that plays once.
    EXPECT_EQ(sample.repeatLength, 1) << sample.name;
    EXPECT_EQ(sample.repeatStart, 0) << sample.name;
  }
  // The first pattern heard is the one order names first, which need not be pattern 0. Its top row
  // must set the speed: below 32 the parameter counts ticks per row, from 32 up it is a tempo.
  const auto& firstRow = module.patterns.at(module.order.at(0)).rows[0];
  EXPECT_TRUE(std::any_of(firstRow.begin(), firstRow.end(), [](const ModCell& cell) {
    return cell.effect == kEffectSetSpeed && cell.parameter > 0 && cell.parameter < 32;
  }));
  // A speed of 0 halts the song in Protracker, so no cell may carry it.
  for (const ModPattern& pattern : module.patterns)
    for (const auto& row : pattern.rows)
      for (const ModCell& cell : row) EXPECT_FALSE(cell.effect == kEffectSetSpeed && cell.parameter == 0);
}

// What a listener hears for 70 seconds, through the loop: never silent for a second,
// never at full scale.
TEST_P(MusicModulesTest, RendersNeitherSilentNorClipped) {
  xmp_context context = xmp_create_context();
  ASSERT_EQ(xmp_load_module(context, Path().c_str()), 0);
  xmp_start_player(context, kRate, 0);
  // Two samples per stereo frame: 14422 * 2 * 70 = 2,019,080 samples, passed to libxmp below as
  // twice that many bytes.
  std::vector<int16_t> render(size_t{kRate} * 2 * 70);
  // The last argument, 0, turns off the loop check, so the tune repeats until the buffer is full.
  ASSERT_EQ(xmp_play_buffer(context, render.data(), static_cast<int>(render.size() * 2), 0), 0);
  xmp_end_player(context);
  xmp_release_module(context);
  xmp_free_context(context);

  Levels whole = MeasureLevels(render.data(), render.size());
  EXPECT_EQ(whole.clipped, 0);
  EXPECT_LT(whole.peak, 0.9);
  EXPECT_GT(whole.rms, 0.05);
  // Each window is 28,844 samples, one second of stereo; the whole render's rms alone could hide a
  // silent gap.
  for (size_t second = 0; second < 70; ++second) {
    Levels part = MeasureLevels(render.data() + second * kRate * 2, size_t{kRate} * 2);
    EXPECT_GT(part.rms, 0.03) << "second " << second;
  }
}

INSTANTIATE_TEST_SUITE_P(Both, MusicModulesTest, ::testing::Values("atomix.mod", "circ.mod"));

TEST(ModWriter, RoundTripsAModule) {
  ModModule module;
  // Exactly 20 characters, the full width of the title field, with no room for a terminator.
  module.title = "twenty characters!!!";
  module.samples[0] = {"first", {0, 0, 5, -5, 127, -128}, -3, 48, 0, 1};
  module.samples[30] = {"last, looping", std::vector<int8_t>(64, 9), 7, 64, 4, 12};
  module.order = {1, 0, 1};
  module.restart = 127;
  module.patterns.resize(2);
  module.patterns[0].rows[0][0] = {1, NotePeriod(0), 0xF, 6};
  // The last cell of a pattern, with sample number 31, which needs more than the four bits of one
  // nibble.
  module.patterns[1].rows[63][3] = {31, NotePeriod(35), 0xC, 0x20};
  module.patterns[1].rows[10][2] = {17, 0, 0, 0};
  std::vector<uint8_t> bytes = WriteMod(module);
  // Header of 1084 bytes, two patterns of 64 rows * 4 channels * 4 bytes, then the samples of 6
  // and 64 bytes: 3202 in all.
  EXPECT_EQ(bytes.size(), 1084u + 2 * 1024 + 6 + 64);
  ModModule back;
  ASSERT_TRUE(ReadMod(bytes, back));
  EXPECT_EQ(back, module);
  // An empty file, then files one byte short of the header, of the patterns and of the last
  // sample.
  for (size_t cut : {size_t{0}, size_t{1083}, size_t{1084 + 2047}, bytes.size() - 1}) {
    ModModule ignored;
    EXPECT_FALSE(
        ReadMod(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)), ignored))
        << cut;
  }
}

}  // namespace
