// Every notice the badge shows fits its box whole, in the letters the window draws it with,
// on a picture of any size: the pace's, the music's, the lesson panel's text steps and its
// code's language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture/on_screen_display.h"
#include "platform/sdl/sdl_text.h"

namespace {

TEST(BadgeNotice, EveryNoticeFitsTheBadgeWhole) {
  SdlText text;
  if (!text.Open(OverlayFont())) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  std::vector<std::string> notices = {MusicNotice(true), MusicNotice(false), ListingNotice(true),
                                      ListingNotice(false), PanelTextNotice(0, 100)};
  for (int halvings = -3; halvings <= 3; ++halvings) notices.push_back(SpeedNotice(halvings));
  for (int percent = 100; percent <= 400; percent += 5) notices.push_back(PanelTextNotice(1, percent));
  for (const PictureRect picture : {PictureRect{0, 0, 640, 480}, PictureRect{0, 85, 798, 598},
                                    PictureRect{0, 0, 1440, 1080}, PictureRect{0, 120, 320, 240}}) {
    const BadgePlace place = PlaceBadge(picture);
    for (const std::string& notice : notices) {
      OnScreenDisplay display;
      display.notice = notice;
      for (const std::string& line : BadgeLines(display))
        EXPECT_LE(2 * place.padding + text.Size(line, place.fontPixels).x, place.width - place.padding / 2)
            << "\"" << line << "\" of \"" << notice << "\" on a picture " << picture.height << " high";
    }
  }
}

}  // namespace
