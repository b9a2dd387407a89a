// Where the picture and the lesson panel go: the panel takes the black a wide screen leaves,
// or makes the picture smaller where there is less; without it the picture lies as ever.

#include "platform/picture/lesson_panel_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/picture/on_screen_display.h"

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

// The window as it opens: the picture exactly as large as a window without the panel has it,
// at the window's left, and the panel beside it where the display leaves the room.
TEST(LessonPanelLayout, TheWindowOpensWithThePanelBesideAnUnchangedPicture) {
  struct Case {
    DisplayArea display;
    WindowPlan plan;
  } cases[] = {
      // clang-format off
      // Half the picture's height where it fits: twice the picture and a 480 pixel panel.
      {{1920, 1080, 1920, 1080}, {1760, 960, {0, 0, 1280, 960}}},
      {{1920, 1080, 1920, 1040}, {1760, 960, {0, 0, 1280, 960}}},
      {{1920, 1200, 1920, 1200}, {1760, 960, {0, 0, 1280, 960}}},
      {{3840, 2160, 3840, 2160}, {3520, 1920, {0, 0, 2560, 1920}}},
      {{1366, 768, 1366, 768}, {1320, 720, {0, 0, 960, 720}}},
      {{1366, 768, 1366, 736}, {1259, 687, {0, 0, 916, 687}}},
      {{1600, 900, 1600, 900}, {1562, 852, {0, 0, 1136, 852}}},
      // Less room: the panel narrower, the window as wide as the display lets it be.
      {{1600, 1200, 1600, 1200}, {1584, 960, {0, 0, 1280, 960}}},
      {{2560, 1600, 2560, 1600}, {2544, 1440, {0, 0, 1920, 1440}}},
      // No room for a panel's least width: the window as without the panel.
      {{1280, 800, 1280, 800}, {1000, 750, {0, 0, 1000, 750}}},
      {{1280, 1024, 1280, 1024}, {1264, 948, {0, 0, 1264, 948}}},
      {{1024, 768, 1024, 768}, {960, 720, {0, 0, 960, 720}}},
      {{640, 480, 640, 480}, {640, 480, {0, 0, 640, 480}}},
      {{320, 240, 320, 240}, {320, 240, {0, 0, 320, 240}}},
      {{0, 0, 0, 0}, {320, 240, {0, 0, 320, 240}}},
      // clang-format on
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.display.width) + "x" + std::to_string(c.display.height) +
                             " usable " + std::to_string(c.display.usableWidth) + "x" +
                             std::to_string(c.display.usableHeight);
    const WindowPlan plan = OpenedWindowWithPanel(c.display);
    EXPECT_EQ(plan, c.plan) << name << ": " << plan.width << "x" << plan.height;
    // The same picture as the window without the panel, and where the window shows it.
    EXPECT_EQ(plan.picture.width, OpenedWindow(c.display).picture.width) << name;
    EXPECT_EQ(plan.picture.height, OpenedWindow(c.display).picture.height) << name;
    const PanelLayout shown =
        PlacePictureAndPanel(plan.width, plan.height, RoomBesidePicture(plan.width, plan.height));
    EXPECT_EQ(shown.picture, plan.picture) << name;
    EXPECT_EQ(shown.panel.width > 0, plan.width > OpenedWindow(c.display).width) << name;
    if (plan.width > OpenedWindow(c.display).width) {
      EXPECT_LE(plan.width, c.display.usableWidth - kWindowFrameWidth) << name << ": wider than the display";
    }
  }
}

// Each step of the panel's text takes width from the picture, which stays 4:3 at the left
// and never gets narrower than half the surface; step 0 is the layout of old.
TEST(LessonPanelLayout, EachTextStepWidensThePanelAndShrinksThePictureKept43) {
  struct Case {
    int width, height, step;
    PictureRect picture;
  } cases[] = {
      // clang-format off
      {1366, 768, 0, {0, 0, 1024, 768}},
      {1366, 768, 1, {0, 33, 935, 701}},
      {1366, 768, 4, {0, 85, 798, 598}},
      {1920, 1080, 0, {0, 0, 1440, 1080}},
      {1920, 1080, 2, {0, 52, 1300, 975}},
      {1920, 1080, 4, {0, 112, 1140, 855}},
      {1024, 768, 4, {0, 192, 512, 384}},   // half the surface, no less
      {640, 480, 4, {0, 120, 320, 240}},
      {1366, 768, 9, {0, 85, 798, 598}},    // no step beyond the largest
      {1366, 768, -1, {0, 0, 1024, 768}},
      // clang-format on
  };
  for (const Case& c : cases) {
    const PanelLayout layout = PlacePictureAndPanel(c.width, c.height, true, c.step);
    const std::string name =
        std::to_string(c.width) + "x" + std::to_string(c.height) + " step " + std::to_string(c.step);
    EXPECT_EQ(layout.picture, c.picture) << name;
    EXPECT_EQ(layout.panel, (PictureRect{c.picture.width, 0, c.width - c.picture.width, c.height})) << name;
    EXPECT_EQ(layout.baseWidth, PlacePictureAndPanel(c.width, c.height, true).panel.width) << name;
  }
  // Without the panel a step changes nothing.
  EXPECT_EQ(PlacePictureAndPanel(1366, 768, false, 4).picture, (PictureRect{171, 0, 1024, 768}));
}

// The notice names the step as a size next to the start's.
TEST(LessonPanelLayout, TheNoticeSaysHowMuchLargerTheTextIs) {
  EXPECT_EQ(PanelTextNotice(0, 100), "text normal");
  EXPECT_EQ(PanelTextNotice(1, 110), "text ×1,1");
  EXPECT_EQ(PanelTextNotice(4, 150), "text ×1,5");
  EXPECT_EQ(PanelTextNotice(4, 162), "text ×1,6");
  EXPECT_EQ(PanelTextNotice(3, 200), "text ×2");
  EXPECT_EQ(PanelTextPercent(PlacePictureAndPanel(1366, 768, true, 0)), 100);
  EXPECT_EQ(PanelTextPercent(PlacePictureAndPanel(1366, 768, true, 4)), 150);
  EXPECT_EQ(PanelTextPercent(PlacePictureAndPanel(1920, 1080, true, 4)), 162);
}

}  // namespace
