// The colour names stand for the palette entries a VGA screen shows under those names.

#include "platform/bgi/colours.h"

#include <gtest/gtest.h>

#include "platform/bgi/graphics.h"

namespace {

TEST(Colours, NamesPickTheirPaletteEntries) {
  const struct {
    uint8_t index;
    uint32_t rgb;
  } cases[] = {
      {kBlack, 0x000000},    {kBlue, 0x0000aa},         {kGreen, 0x00aa00},      {kCyan, 0x00aaaa},
      {kRed, 0xaa0000},      {kMagenta, 0xaa00aa},      {kBrown, 0xaa5500},      {kLightGrey, 0xaaaaaa},
      {kDarkGrey, 0x555555}, {kLightBlue, 0x5555ff},    {kLightGreen, 0x55ff55}, {kLightCyan, 0x55ffff},
      {kLightRed, 0xff5555}, {kLightMagenta, 0xff55ff}, {kYellow, 0xffff55},     {kWhite, 0xffffff},
  };
  for (const auto& c : cases) EXPECT_EQ(kVgaPalette.at(c.index), c.rgb) << int(c.index);
}

}  // namespace
