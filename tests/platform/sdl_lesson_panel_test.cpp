// The desktop's lesson panel on a surface in memory: it draws its texts inside its area
// and nowhere else, draws again only when its lesson changed or it is asked to, and stands
// where there is room for it until C says otherwise.

#include "platform/sdl/sdl_lesson_panel.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture/lesson_panel_layout.h"
#include "platform/sdl/sdl_panel_fonts.h"
#include "tests/harness/lesson_views.h"

namespace {

constexpr uint32_t kGuard = 0x00123456;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Guarded(int width, int height) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
  SDL_FillRect(surface.get(), nullptr, kGuard);
  return surface;
}

uint32_t PixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

// Pixels inside the rectangle that are neither the guard nor black.
int LitInside(const SDL_Surface* surface, const PictureRect& area) {
  int lit = 0;
  for (int y = area.top; y < area.top + area.height; ++y)
    for (int x = area.left; x < area.left + area.width; ++x)
      if ((PixelAt(surface, x, y) & 0xFFFFFF) != 0 && PixelAt(surface, x, y) != kGuard) ++lit;
  return lit;
}

bool GuardOutside(const SDL_Surface* surface, const PictureRect& area) {
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      const bool inside =
          x >= area.left && x < area.left + area.width && y >= area.top && y < area.top + area.height;
      if (!inside && PixelAt(surface, x, y) != kGuard) return false;
    }
  return true;
}

LessonView BubbleAtItsEnd() {
  LessonView view;
  view.active = true;
  view.title = "Metoda bulelor";
  view.listing = {"void bule(int a[], int n) {", "  m = n;", "    m = ultim;", "}"};
  view.runningLine = view.runningLast = 3;
  view.variables = {{"m", 0}, {"ultim", 0}};
  view.values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  view.first = 2;
  view.second = 11;
  view.markedFirst = 1;
  view.markedLast = 10;
  view.counts = "45 de comparații, 45 de interschimbări";
  view.sentence = "m = ultim = 0: ultima trecere n-a interschimbat nimic, vectorul este sortat.";
  view.finished = true;
  view.cost = {"Costul pentru n = 10:",
               "cel mai rău caz (vector descrescător), O(n²): comparații n(n − 1)/2 = 45"};
  return view;
}

// The menu's preview of a method: its title, code and cost, nothing of a run.
LessonView BubblePreview() {
  LessonView view;
  view.preview = true;
  view.title = "Metoda bulelor";
  view.listing = {"void bule(int a[], int n) {", "  m = n;", "    m = ultim;", "}"};
  view.cost = {"Costul:", "cel mai rău caz (vector descrescător), O(n²): comparații n(n − 1)/2"};
  return view;
}

TEST(SdlLessonPanel, DrawsItsTextsInsideItsAreaAndNowhereElse) {
  for (const LessonView& view : {BubbleAtItsEnd(), BubblePreview()}) {
    for (const PictureRect area :
         {PictureRect{1440, 0, 480, 1080}, PictureRect{744, 0, 280, 768}, PictureRect{300, 20, 280, 90}}) {
      const Surface surface = Guarded(area.left + area.width + 7, area.top + area.height + 5);
      SdlLessonPanel panel;
      panel.Show(view);
      ASSERT_TRUE(panel.Draw(surface.get(), area, false));
      EXPECT_GT(LitInside(surface.get(), area), 500) << area.width << "x" << area.height;
      EXPECT_TRUE(GuardOutside(surface.get(), area)) << area.width << "x" << area.height;
    }
  }
}

// Keys, preview and lesson are three different pictures.
TEST(SdlLessonPanel, ThePreviewIsNeitherTheKeysNorALesson) {
  const PictureRect area{0, 0, 480, 800};
  auto lit = [&](const LessonView& view) {
    const Surface surface = Guarded(480, 800);
    SdlLessonPanel panel;
    panel.Show(view);
    panel.Draw(surface.get(), area, true);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) pixels.push_back(PixelAt(surface.get(), x, y));
    return pixels;
  };
  const auto keys = lit(LessonView{});
  const auto preview = lit(BubblePreview());
  const auto lesson = lit(BubbleAtItsEnd());
  EXPECT_NE(preview, keys);
  EXPECT_NE(preview, lesson);
}

TEST(SdlLessonPanel, DrawsAgainOnlyWhenItsLessonChangedOrItIsAsked) {
  const PictureRect area{0, 0, 320, 480};
  const Surface surface = Guarded(320, 480);
  SdlLessonPanel panel;
  EXPECT_TRUE(panel.Draw(surface.get(), area, false));  // the keys between lessons, once
  EXPECT_FALSE(panel.Draw(surface.get(), area, false));
  panel.Show(BubbleAtItsEnd());
  EXPECT_TRUE(panel.Draw(surface.get(), area, false));
  panel.Show(BubbleAtItsEnd());  // the same lesson again: nothing to draw
  EXPECT_FALSE(panel.Draw(surface.get(), area, false));
  EXPECT_TRUE(panel.Draw(surface.get(), area, true));            // the window drawn anew
  EXPECT_FALSE(panel.Draw(surface.get(), PictureRect{}, true));  // no room: nothing
}

TEST(SdlLessonPanel, StandsWhereThereIsRoomUntilCThenAsChosen) {
  SdlLessonPanel panel;
  EXPECT_TRUE(panel.Wanted(true));
  EXPECT_FALSE(panel.Wanted(false));
  panel.Toggle(true);  // C where it stood: hidden everywhere
  EXPECT_FALSE(panel.Wanted(true));
  EXPECT_FALSE(panel.Wanted(false));
  panel.Toggle(false);  // C again: shown everywhere, a 4:3 screen too
  EXPECT_TRUE(panel.Wanted(true));
  EXPECT_TRUE(panel.Wanted(false));
}

// L's choice of the code's language holds for every view after it: the pseudocode where a
// view has one, its C++ where it has none.
TEST(SdlLessonPanel, LDrawsThePseudocodeWhereAViewHasOneAndTheChoiceHolds) {
  const PictureRect area{0, 0, 480, 1000};
  auto pixels = [&](SdlLessonPanel& panel, const LessonView& view) {
    const Surface surface = Guarded(480, 1000);
    panel.Show(view);
    panel.Draw(surface.get(), area, true);
    std::vector<uint32_t> all;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) all.push_back(PixelAt(surface.get(), x, y));
    return all;
  };
  LessonView withPseudocode = BubbleAtItsEnd();
  withPseudocode.pseudocode = {"subalgoritm bule(a, n) este:", "  m ← n", "    m ← ultim",
                               "sfârșit subalgoritm"};
  withPseudocode.pseudocodeLine = withPseudocode.pseudocodeLast = 3;
  SdlLessonPanel panel;
  const auto cpp = pixels(panel, withPseudocode);
  const auto cppAlone = pixels(panel, BubbleAtItsEnd());
  EXPECT_TRUE(panel.ToggleListing());
  EXPECT_NE(pixels(panel, withPseudocode), cpp);
  EXPECT_EQ(panel.Page().pseudocode, true);
  EXPECT_EQ(pixels(panel, BubbleAtItsEnd()), cppAlone);  // no pseudocode: the C++
  EXPECT_NE(pixels(panel, withPseudocode), cpp);         // the choice held
  EXPECT_FALSE(panel.ToggleListing());
  EXPECT_EQ(pixels(panel, withPseudocode), cpp);
}

// Drawn only where it changed, each view of every method, one after the other, is the same,
// pixel for pixel, as the view drawn whole on a panel of its own; and only the changed parts
// are sent.
TEST(SdlLessonPanel, DrawnOnlyWhereAViewChangedEachViewIsAsIfDrawnWhole) {
  const PictureRect area{100, 0, 420, 768};
  std::vector<LessonView> views;
  for (const NamedLessonView& named : EveryLessonView()) views.push_back(named.view);
  ASSERT_GT(views.size(), 400u);
  const Surface surface = Guarded(area.left + area.width, area.height);
  SdlLessonPanel panel;
  size_t sentPixels = 0, wholePixels = 0;
  for (size_t i = 0; i < views.size(); ++i) {
    panel.Show(views[i]);
    ASSERT_TRUE(panel.Draw(surface.get(), area, i == 0));
    for (const SDL_Rect& part : panel.Changed()) {
      EXPECT_GE(part.x, area.left);
      EXPECT_LE(part.x + part.w, area.left + area.width);
      sentPixels += static_cast<size_t>(part.w) * static_cast<size_t>(part.h);
    }
    wholePixels += static_cast<size_t>(area.width) * static_cast<size_t>(area.height);
    const Surface whole = Guarded(area.left + area.width, area.height);
    SdlLessonPanel fresh;
    fresh.Show(views[i]);
    fresh.Draw(whole.get(), area, true);
    for (int y = 0; y < area.height; ++y)
      for (int x = area.left; x < area.left + area.width; ++x)
        ASSERT_EQ(PixelAt(surface.get(), x, y), PixelAt(whole.get(), x, y))
            << "view " << i << " at " << x << "," << y;
  }
  EXPECT_LT(sentPixels, wholePixels / 2);
}

// However the panel saves work, each view it draws, one after the other, is its page drawn
// plainly: the panel black with its edge, every box filled in order, then every text's letters
// as SDL2_ttf draws them, blended over what lies under them; in a window at step 0 and at
// full screen at the largest step.
TEST(SdlLessonPanel, EachViewDrawnIsItsPageDrawnPlainly) {
  std::vector<LessonView> views;
  for (const NamedLessonView& named : EveryLessonView()) views.push_back(named.view);
  SdlPanelFonts fonts;
  if (!fonts.Usable()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  for (const PanelLayout& layout : {PanelLayout{{}, PictureRect{100, 0, 420, 768}, 0, 420},
                                    PlacePictureAndPanel(1920, 1080, true, kLargestPanelTextStep)}) {
    const PictureRect& area = layout.panel;
    ASSERT_GT(area.width, 0);
    const int width = area.left + area.width;
    const Surface surface = Guarded(width, area.top + area.height);
    SdlLessonPanel panel;
    std::map<std::string, Surface> rendered;
    const Surface plain = Guarded(width, area.top + area.height);
    for (size_t i = 0; i < views.size(); ++i) {
      panel.Show(views[i]);
      ASSERT_TRUE(panel.Draw(surface.get(), layout, i == 0));
      const auto fill = [&](int x, int y, int w, int h, PanelColour c) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(plain.get(), &rect, SDL_MapRGB(plain->format, c.r, c.g, c.b));
      };
      SDL_Rect clip{area.left, area.top, area.width, area.height};
      SDL_SetClipRect(plain.get(), &clip);
      fill(area.left, area.top, area.width, area.height, PanelColour{0, 0, 0});
      fill(area.left, area.top, 1, area.height, PanelColour{51, 51, 51});
      for (const PanelBox& box : panel.Page().boxes) fill(box.x, box.y, box.width, box.height, box.colour);
      for (const PanelText& text : panel.Page().texts) {
        const std::string key = std::to_string(static_cast<int>(text.face)) + "/" +
                                std::to_string(text.pixels) + "/" + std::to_string(text.colour.r) + "," +
                                std::to_string(text.colour.g) + "," + std::to_string(text.colour.b) + "/" +
                                text.text;
        Surface& letters = rendered[key];
        if (!letters)
          letters.reset(TTF_RenderUTF8_Blended(fonts.Font(text.face, text.pixels), text.text.c_str(),
                                               SDL_Color{text.colour.r, text.colour.g, text.colour.b, 255}));
        ASSERT_NE(letters, nullptr) << text.text;
        SDL_Rect at{text.x, text.y, letters->w, letters->h};
        SDL_BlitSurface(letters.get(), nullptr, plain.get(), &at);
      }
      for (int y = area.top; y < area.top + area.height; ++y) {
        const auto row = [&](const SDL_Surface* s) {
          return static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch +
                 4 * area.left;
        };
        if (std::memcmp(row(surface.get()), row(plain.get()), 4 * static_cast<size_t>(area.width)) == 0)
          continue;
        for (int x = area.left; x < width; ++x)
          ASSERT_EQ(PixelAt(surface.get(), x, y), PixelAt(plain.get(), x, y))
              << "view " << i << " at " << x << "," << y << " on a panel " << area.width << " wide";
      }
    }
  }
}

}  // namespace
