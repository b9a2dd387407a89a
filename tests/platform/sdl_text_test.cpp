// The window's text renderer: Romanian letters drawn with Debian's DejaVu Sans inside the
// box they are given and nowhere else, and a font that cannot be opened drawing nothing.

#include "platform/sdl/sdl_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/harness/scratch_directory.h"

namespace {

struct Surface {
  Surface() : surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_XRGB8888)) {}
  ~Surface() { SDL_FreeSurface(surface); }
  int Lit(const SDL_Rect& r) const {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        n += (static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff) != 0;
    return n;
  }
  SDL_Surface* surface;
};

TEST(SdlText, DrawsRomanianLettersInsideItsBoxOnly) {
  const FontFile font = OverlayFont();
  if (!font.Usable()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  SdlText text;
  ASSERT_TRUE(text.Open(font));
  const SDL_Point size = text.Size("ăâîșț ▶ ←", 20);
  EXPECT_GT(size.x, 40);
  EXPECT_GE(size.y, 20);
  Surface s;
  ASSERT_NE(s.surface, nullptr);
  const SDL_Rect box{10, 10, 60, 30};
  text.Draw(s.surface, 5, 5, "ăâîșț ▶ ← înapoi, mult mai lung decât cutia", 20, SDL_Color{255, 255, 255, 255},
            box);
  EXPECT_GT(s.Lit(box), 50);
  EXPECT_EQ(
      s.Lit({0, 0, 200, 10}) + s.Lit({0, 40, 200, 20}) + s.Lit({0, 10, 10, 30}) + s.Lit({70, 10, 130, 30}),
      0);
  // Letters far beyond any screen, and at a place off the surface, are no fault either.
  text.Draw(s.surface, -5000, 9000, "OPRIT", 100000, SDL_Color{255, 255, 255, 255}, SDL_Rect{0, 0, 200, 60});
}

TEST(SdlText, AFontThatCannotBeOpenedDrawsNothing) {
  ScratchDirectory dir;
  const std::string folder = dir.Path().string();
  std::FILE* garbage = std::fopen((folder + "/garbage.ttf").c_str(), "wb");
  ASSERT_NE(garbage, nullptr);
  std::fputs("no font at all", garbage);
  std::fclose(garbage);
  for (const std::string& path : {std::string(), folder + "/missing.ttf", folder, folder + "/garbage.ttf"}) {
    SdlText text;
    EXPECT_FALSE(text.Open(FontFile::At(path))) << path;
    EXPECT_FALSE(text.Usable());
    EXPECT_EQ(text.Size("OPRIT", 20).x, 0);
    Surface s;
    text.Draw(s.surface, 0, 0, "OPRIT", 20, SDL_Color{255, 255, 255, 255}, SDL_Rect{0, 0, 200, 60});
    EXPECT_EQ(s.Lit({0, 0, 200, 60}), 0);
  }
}

}  // namespace
