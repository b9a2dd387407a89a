// The PNG pictures read back with libpng: every palette index comes back as its VGA colour,
// at odd widths too (two pixels a byte), an index above 15 as its low four bits, and a
// picture that cannot be written says so.

#include "platform/picture/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/harness/scratch_directory.h"

namespace {

// The outcome of one read. ok turns true only when the pixels were decoded, so a failure after the
// header can leave the size filled in with ok still false. rgb holds three bytes a pixel, row
// after row with no padding, so pixel i starts at byte i * 3.
struct ReadBack {
  bool ok = false;
  int width = 0, height = 0;
  bool palette = false;
  std::vector<uint8_t> rgb;
};

ReadBack ReadPng(const std::string& path) {
  ReadBack back;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return back;
  // The format the file was stored in must be looked at here, because the next line overwrites it
  // with the format wanted for decoding. PNG_IMAGE_SIZE also depends on that format, so the buffer
  // is sized after the change.
  back.palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  image.format = PNG_FORMAT_RGB;
  back.width = static_cast<int>(image.width);
  back.height = static_cast<int>(image.height);
  back.rgb.resize(PNG_IMAGE_SIZE(image));
  back.ok = png_image_finish_read(&image, nullptr, back.rgb.data(), 0, nullptr) != 0;
  return back;
}

TEST(PngWriter, EveryIndexComesBackAsItsColourAtAnyWidth) {
  ScratchDirectory scratch;
  for (int width : {1, 7, 16, 33}) {
    const int height = 3;
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
    // Steps of 5 run through all 16 indexes before repeating, since 5 and 16 share no factor: 3,
    // 8, 13, 2 and so on. Width 7 gives 21 pixels, enough for every colour.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 5 + 3) % 16);
    pixels[0] = 0x1c;  // a stray high bit: the picture shows colour 12
    ASSERT_TRUE(WritePalettePng("picture.png", pixels.data(), width, height)) << width;
    ReadBack back = ReadPng("picture.png");
    ASSERT_TRUE(back.ok) << width;
    EXPECT_TRUE(back.palette) << width;
    ASSERT_EQ(back.width, width);
    ASSERT_EQ(back.height, height);
    for (size_t i = 0; i < pixels.size(); ++i) {
      uint32_t colour = kVgaPalette[pixels[i] & 15];
      uint32_t read =
          uint32_t{back.rgb[i * 3]} << 16 | uint32_t{back.rgb[i * 3 + 1]} << 8 | back.rgb[i * 3 + 2];
      ASSERT_EQ(read, colour) << "width " << width << ", pixel " << i;
    }
  }
}

TEST(PngWriter, AScreenIsAPictureOfTheScreensSizeAndSmall) {
  ScratchDirectory scratch;
  std::vector<uint8_t> screen(size_t{kScreenWidth} * kScreenHeight, 1);
  for (int x = 0; x < kScreenWidth; ++x) screen[size_t{240} * kScreenWidth + static_cast<size_t>(x)] = 14;
  ASSERT_TRUE(WriteScreenPng("screen.png", screen.data()));
  ReadBack back = ReadPng("screen.png");
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.width, kScreenWidth);
  EXPECT_EQ(back.height, kScreenHeight);
  // The added 1 picks the green byte of the sixth pixel in the row of colour 14, and the cast
  // keeps only green of the shifted palette value.
  EXPECT_EQ(back.rgb[(size_t{240} * kScreenWidth + 5) * 3 + 1], static_cast<uint8_t>(kVgaPalette[14] >> 8));
  // At two pixels a byte the screen takes 153600 bytes, so this limit holds only if the rows are
  // really compressed.
  EXPECT_LT(std::filesystem::file_size("screen.png"), 4096u);
}

TEST(PngWriter, APictureThatCannotBeWrittenSaysSo) {
  ScratchDirectory scratch;
  const uint8_t pixel = 3;
  EXPECT_FALSE(WritePalettePng("no-such-folder/picture.png", &pixel, 1, 1));
  // Here the path could be written and only the size is wrong, so the refusal must come before a
  // file is created, as the last check shows.
  EXPECT_FALSE(WritePalettePng("empty.png", &pixel, 0, 1));
  EXPECT_FALSE(WritePalettePng("empty.png", &pixel, 1, -1));
  EXPECT_FALSE(std::filesystem::exists("empty.png"));
}

}  // namespace
