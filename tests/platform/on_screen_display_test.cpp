// What the presenters draw over the picture: the badge's words for every state, where the
// badge lies on the surfaces the program meets, and the key guide's Romanian letters.

#include "platform/picture/on_screen_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys/key_guide.h"
#include "platform/picture/picture_layout.h"

namespace {

using Lines = std::vector<std::string>;

// The defaults describe a running program with nothing to show, so a case names only what differs
// from that.
OnScreenDisplay Shown(bool frozen, int move = 0, int moves = 0, bool stepKeys = false,
                      std::string notice = "", bool help = false) {
  OnScreenDisplay d;
  d.frozen = frozen;
  d.move = move;
  d.moves = moves;
  d.stepKeys = stepKeys;
  d.notice = std::move(notice);
  d.help = help;
  return d;
}

TEST(OnScreenDisplay, TheBadgeSaysWhatIsInForceInAtMostFiveShortLines) {
  struct Case {
    std::string name;
    OnScreenDisplay display;
    Lines lines;
  } cases[] = {
      {"nothing", Shown(false), {}},
      {"frozen outside a demonstration", Shown(true), {"OPRIT"}},
      {"frozen on a step",
       Shown(true, 12, 45, true),
       {"OPRIT", "pasul 12", "din 45", "Spațiu ▶", "← înapoi"}},
      {"frozen at the closing prompt", Shown(true, 45, 45), {"OPRIT", "pasul 45", "din 45"}},
      {"a notice over the step keys",
       Shown(true, 3, 9, true, SpeedNotice(-2)),
       {"OPRIT", "pasul 3", "din 9", "viteza", "×1/4"}},
      {"a notice alone", Shown(false, 0, 0, false, MusicNotice(true)), {"fără", "muzică"}},
      {"the help hides the badge", Shown(false, 0, 0, false, "", true), {}},
  };
  // Step 12 of 45 with step keys fills all five lines. A notice takes the place of the two key
  // lines and is split at its space, so "viteza ×1/4" becomes two lines. Help empties the badge.
  for (const Case& c : cases) EXPECT_EQ(BadgeLines(c.display), c.lines) << c.name;
  // The argument is a power of two: 1 gives ×2, 3 gives ×8 and -2, above, gives ×1/4. Zero has its
  // own wording instead of ×1.
  EXPECT_EQ(SpeedNotice(1), "viteza ×2");
  EXPECT_EQ(SpeedNotice(3), "viteza ×8");
  EXPECT_EQ(SpeedNotice(0), "viteza normală");
  // True stands for music switched off, so false yields "cu muzică".
  EXPECT_EQ(MusicNotice(false), "cu muzică");
}

// At 1920 by 1080 the picture is 1440 wide, which leaves 240 pixels on each side for the badge. At
// 700 by 480 the bars are only 30 wide, and a tall window has none at the sides, so there the
// badge goes over the picture.
TEST(OnScreenDisplay, TheBadgeLiesInTheBarBesideThePictureWhereOneIsWideEnoughElseInItsFreeCorner) {
  struct Case {
    std::string name;
    int width, height;
    bool inBar;
  } cases[] = {
      {"the window at twice the picture", 1280, 960, false}, {"the smallest window", 320, 240, false},
      {"full screen at 1920 by 1080", 1920, 1080, true},     {"full screen on a projector", 1366, 768, true},
      {"a window a little wider than 4:3", 700, 480, false}, {"a tall window", 640, 900, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureRect picture = FitPicture(c.width, c.height);
    const BadgePlace badge = PlaceBadge(picture);
    // Multiplying both sides keeps the comparison in whole numbers: a picture 960 high needs
    // letters of at least 29 pixels.
    EXPECT_GE(badge.fontPixels * 100, picture.height * 3)
        << "letters of at least 3 % of the picture's height";
    EXPECT_GE(badge.linePitch, badge.fontPixels);
    // A badge with all its lines in use must still fit its height, with at least one padding to
    // spare.
    EXPECT_LE(kBadgeLines * badge.linePitch + 2 * badge.padding, badge.height + badge.padding);
    EXPECT_GE(badge.x, 0);
    EXPECT_LE(badge.y + badge.height, c.height);
    if (c.inBar) {
      EXPECT_LE(badge.x + badge.width, picture.left) << "wholly in the black bar";
    } else {
      // Inside the picture's free corner, scaled.
      const double scale = picture.height / 480.0;
      EXPECT_GE(badge.x, picture.left);
      // The box constants are in pixels of the 640 by 480 picture, so they are scaled first. The
      // cast drops the fraction, and the extra 1 allows for that rounding.
      EXPECT_LE(badge.x + badge.width,
                picture.left + static_cast<int>((kBadgeBoxLeft + kBadgeBoxWidth) * scale) + 1);
      EXPECT_LE(badge.y + badge.height,
                picture.top + static_cast<int>((kBadgeBoxTop + kBadgeBoxHeight) * scale) + 1);
    }
  }
}

// On the 1920 by 1080 screen the bar is 240 wide: a badge of 215 stays in it, but one of 245
// cannot and moves over the picture.
TEST(OnScreenDisplay, ALineWiderThanTheBadgesBoxWidensTheBadgeToTheRight) {
  struct Case {
    std::string name;
    int width, height, textWidth;
    int badgeWidth;  // expected
    bool inBar;
  } cases[] = {
      {"a line the box holds", 640, 480, 60, 76, false},
      {"a line just too wide", 640, 480, 74, 80, false},
      {"twice the picture", 1280, 960, 200, 212, false},
      {"in the bar of 1920 by 1080, still", 1920, 1080, 200, 215, true},
      {"too wide for the bar, over the picture's corner", 1920, 1080, 230, 245, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureRect picture = FitPicture(c.width, c.height);
    // The badge without a text width is the baseline: a long line may change the width and the
    // side, but not the letter size or the top edge.
    const BadgePlace narrow = PlaceBadge(picture);
    const BadgePlace badge = PlaceBadge(picture, c.textWidth);
    EXPECT_EQ(badge.width, c.badgeWidth);
    EXPECT_GE(badge.width, c.textWidth + 3 * badge.padding);
    EXPECT_EQ(badge.fontPixels, narrow.fontPixels);
    EXPECT_EQ(badge.y, narrow.y);
    // Comparing two truth values checks both directions: the badge ends before the picture exactly
    // when the case expects it in the bar.
    EXPECT_EQ(badge.x + badge.width <= picture.left, c.inBar);
    if (!c.inBar) {
      EXPECT_EQ(badge.x, picture.left + badge.padding) << "its left edge where the narrow badge's is";
    }
  }
}

TEST(KeyGuide, EveryEntryIsFilledInBothLanguagesWithProperRomanianLetters) {
  // Stops here on an empty guide, since the loop below would then pass without checking anything.
  ASSERT_FALSE(KeyGuide().empty());
  std::string all;
  for (const KeyGuideEntry& e : KeyGuide()) {
    EXPECT_FALSE(e.keys.empty() || e.where.empty() || e.what.empty() || e.keysEn.empty() ||
                 e.whereEn.empty() || e.whatEn.empty())
        << e.keysEn;
    // Only the Romanian fields are gathered, so the letter checks below say nothing about the
    // English ones.
    all += std::string(e.keys) + std::string(e.where) + std::string(e.what);
  }
  // Comma-below ș and ț, never the cedilla forms.
  for (const char* letter : {"ă", "â", "î", "ș", "ț"})
    EXPECT_NE(all.find(letter), std::string::npos) << letter;
  // The two forms look nearly alike but have different UTF-8 bytes, so a plain byte search tells
  // them apart.
  for (const char* cedilla : {"ş", "ţ"}) EXPECT_EQ(all.find(cedilla), std::string::npos) << cedilla;
}

}  // namespace
