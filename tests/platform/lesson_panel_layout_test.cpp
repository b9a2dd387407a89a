// Where the picture and the lesson panel go: the panel takes the black a wide screen leaves,
// or makes the picture smaller where there is less; without it the picture lies as ever.

#include "platform/picture/lesson_panel_layout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
  int width, height;
  bool wanted;
  PictureRect picture, panel;
};

TEST(LessonPanelLayout, PlacesThePictureAtTheLeftAndThePanelInTheWidthBeside) {
  // clang-format off
  const LayoutCase cases[] = {
      // 16:9 and 16:10 screens: the picture as large as ever, at the left; the panel the rest.
      {1920, 1080, true, {0, 0, 1440, 1080}, {1440, 0, 480, 1080}},
      {1366, 768, true, {0, 0, 1024, 768}, {1024, 0, 342, 768}},
      {1680, 1050, true, {0, 0, 1400, 1050}, {1400, 0, 280, 1050}},
      // 4:3: the picture gives up the panel's width and is centred up and down.
      {1024, 768, true, {0, 105, 744, 558}, {744, 0, 280, 768}},
      {640, 480, true, {0, 105, 360, 270}, {360, 0, 280, 480}},
      // Not wanted: the picture as it always lies, centred.
      {1920, 1080, false, {240, 0, 1440, 1080}, {}},
      {1024, 768, false, {0, 0, 1024, 768}, {}},
      // Too narrow to keep a picture beside a panel: the picture alone.
      {400, 300, true, {0, 0, 400, 300}, {}},
      {0, 0, true, {}, {}},
  };
  // clang-format on
  for (const LayoutCase& c : cases) {
    const PanelLayout layout = PlacePictureAndPanel(c.width, c.height, c.wanted);
    EXPECT_EQ(layout.picture, c.picture) << c.width << "x" << c.height << (c.wanted ? " with" : " without");
    EXPECT_EQ(layout.panel, c.panel) << c.width << "x" << c.height << (c.wanted ? " with" : " without");
  }
}

TEST(LessonPanelLayout, RoomBesideTheWholePictureFromAPanelsWidthOn) {
  EXPECT_TRUE(RoomBesidePicture(1920, 1080));
  EXPECT_TRUE(RoomBesidePicture(1366, 768));
  EXPECT_TRUE(RoomBesidePicture(1680, 1050));
  EXPECT_FALSE(RoomBesidePicture(1280, 1024));
  EXPECT_FALSE(RoomBesidePicture(1024, 768));
  EXPECT_FALSE(RoomBesidePicture(0, 0));
}

}  // namespace
