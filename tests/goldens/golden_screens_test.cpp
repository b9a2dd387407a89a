// Each golden screen, rendered now, must equal the picture stored in the repository to the
// pixel. After an intended change of the pictures, `make goldens` re-makes them; the diff
// then shows which rows moved.

#include "tests/goldens/golden_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/picture/png_writer.h"

// A failing case names its screen, not its bytes.
void PrintTo(const GoldenScreen& screen, std::ostream* out) { *out << screen.name; }

namespace {

constexpr int kDifferencesListed = 8;

// Where the two pictures differ: every differing pixel white, the rest of the expected
// picture dimmed to dark grey on black, so that a few moved pixels stand out.
std::vector<uint8_t> DifferenceOf(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual) {
  std::vector<uint8_t> difference(expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    difference[i] = expected[i] != actual[i] ? kWhite : expected[i] != kBlack ? kDarkGrey : kBlack;
  return difference;
}

// Both pictures, and where they differ, as PNGs beside the other tests' screenshots;
// returns the folder.
std::string SavePictures(const GoldenScreen& screen, const std::vector<uint8_t>& expected,
                         const std::vector<uint8_t>& actual) {
  const std::filesystem::path dir = std::filesystem::path(ALGORITMI_TEST_OUTPUT_DIR) / "goldens";
  std::filesystem::create_directories(dir);
  const std::string stem = (dir / std::string(screen.name)).string();
  WriteScreenPng(stem + "-expected.png", expected.data());
  WriteScreenPng(stem + "-actual.png", actual.data());
  WriteScreenPng(stem + "-difference.png", DifferenceOf(expected, actual).data());
  return dir.string();
}

TEST(GoldenDifference, ShowsExactlyTheDifferingPixelsInWhite) {
  const std::vector<uint8_t> expected = {kBlack, kYellow, kBlack, kLightRed, kBlue};
  const std::vector<uint8_t> actual = {kBlack, kYellow, kGreen, kBlue, kBlue};
  EXPECT_EQ(DifferenceOf(expected, actual),
            (std::vector<uint8_t>{kBlack, kDarkGrey, kWhite, kWhite, kDarkGrey}));
}

class GoldenScreenTest : public testing::TestWithParam<GoldenScreen> {};

TEST_P(GoldenScreenTest, EqualsItsStoredPicture) {
  const GoldenScreen& screen = GetParam();
  std::string text, error;
  ASSERT_TRUE(ReadTextFile(GoldenPath(screen), text))
      << "no golden " << GoldenPath(screen) << "; `make goldens` makes it";
  std::vector<uint8_t> expected, actual;
  ASSERT_TRUE(ParseGoldenText(text, expected, error)) << GoldenPath(screen) << ": " << error;
  ASSERT_TRUE(RenderGoldenScreen(screen, actual, error)) << error;

  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const size_t i = static_cast<size_t>(y * kScreenWidth + x);
      if (expected[i] == actual[i]) continue;
      if (differing++ < kDifferencesListed)
        first << "\n  (" << x << ", " << y << "): expected " << int(expected[i]) << ", actual "
              << int(actual[i]);
    }
  if (differing == 0) return;
  const std::string dir = SavePictures(screen, expected, actual);
  ADD_FAILURE() << screen.name << " (" << screen.what << "): " << differing << " of "
                << kScreenWidth * kScreenHeight << " pixels differ; (x, y) and colours of the first "
                << std::min(differing, kDifferencesListed) << ":" << first.str() << "\n  pictures: " << dir
                << "/" << screen.name << "-{expected,actual,difference}.png";
}

INSTANTIATE_TEST_SUITE_P(Goldens, GoldenScreenTest, testing::ValuesIn(GoldenScreens()),
                         [](const testing::TestParamInfo<GoldenScreen>& instance) {
                           return std::string(instance.param.name);
                         });

}  // namespace
