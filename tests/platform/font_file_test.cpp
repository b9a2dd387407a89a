// The window's faces: read only from regular files of a sane size in the fonts' folder, so
// that a pipe or a device in a face's place leaves the panel black and the badge unwritten
// instead of stalling the window; and a face asked for at many sizes keeps only a few open.

#include "platform/sdl/font_file.h"

#include <SDL.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/sdl/sdl_lesson_panel.h"
#include "platform/sdl/sdl_overlay.h"
#include "platform/sdl/sdl_text.h"
#include "tests/harness/scratch_directory.h"

namespace {

const char* const kFaces[] = {"DejaVuSans.ttf", "DejaVuSansMono.ttf", "DejaVuSans-Bold.ttf"};

// ALGORITMI_FONT_DIR for one test.
class FontFolderSetting {
 public:
  explicit FontFolderSetting(const std::string& folder) {
    if (const char* before = std::getenv("ALGORITMI_FONT_DIR")) before_ = before;
    setenv("ALGORITMI_FONT_DIR", folder.c_str(), 1);
  }
  ~FontFolderSetting() {
    if (before_)
      setenv("ALGORITMI_FONT_DIR", before_->c_str(), 1);
    else
      unsetenv("ALGORITMI_FONT_DIR");
  }
  FontFolderSetting(const FontFolderSetting&) = delete;
  FontFolderSetting& operator=(const FontFolderSetting&) = delete;

 private:
  std::optional<std::string> before_;
};

int OpenDescriptors() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// What takes each face's name in a folder that holds no usable face.
enum class InPlace { Fifo, Folder, Garbage, HugeFile, Nothing };

void PutInPlace(const std::filesystem::path& path, InPlace what) {
  switch (what) {
    case InPlace::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case InPlace::Folder: std::filesystem::create_directory(path); break;
    case InPlace::Garbage: std::ofstream(path) << "no face at all"; break;
    case InPlace::HugeFile:
      std::ofstream(path).close();
      std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse: costs no disk
      break;
    case InPlace::Nothing: break;
  }
}

// 0 when nothing of the window finds a face, or the first that does.
int WhatFindsNoFace() {
  alarm(20);
  for (const char* face : kFaces)
    if (FontFile::Named(face).Usable()) return 3;
  SdlText text;
  if (text.Open(OverlayFont())) return 4;
  SdlOverlay overlay;
  OnScreenDisplay frozen;
  frozen.frozen = true;
  overlay.Show(frozen);
  if (overlay.Visible()) return 5;
  // The panel stays black beside the picture, as without the font package.
  std::unique_ptr<SDL_Surface, SurfaceFree> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_XRGB8888));
  SdlLessonPanel panel;
  if (!panel.Draw(surface.get(), PictureRect{0, 0, 320, 480}, true)) return 6;
  for (int y = 0; y < 480; ++y)
    for (int x = 2; x < 320; ++x)
      if (static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF) return 7;
  return 0;
}

TEST(FontFile, NoFaceButARegularFileOfASaneSizeIsEverRead) {
  for (InPlace what :
       {InPlace::Fifo, InPlace::Folder, InPlace::Garbage, InPlace::HugeFile, InPlace::Nothing}) {
    ScratchDirectory dir;
    for (const char* face : kFaces) PutInPlace(dir.Path() / face, what);
    FontFolderSetting setting(dir.Path().string());
    // A pipe with no writer blocks an ordinary open for good: a child that tries is
    // stopped by its alarm rather than holding the test.
    EXPECT_EXIT(std::_Exit(WhatFindsNoFace()), ::testing::ExitedWithCode(0), "") << static_cast<int>(what);
  }
}

TEST(FontFile, TheFolderCanBeSetAndDejaVusIsTheDefault) {
  {
    FontFolderSetting setting("/somewhere/else");
    EXPECT_EQ(FontFolder(), "/somewhere/else/");
  }
  FontFolderSetting setting("");
  EXPECT_EQ(FontFolder(), "/usr/share/fonts/truetype/dejavu/");
}

TEST(SdlText, AWindowResizedThroughHundredsOfSizesKeepsOnlyAFewOpen) {
  if (!OverlayFont().Usable()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  const int descriptorsBefore = OpenDescriptors();
  SdlText text;
  ASSERT_TRUE(text.Open(OverlayFont()));
  std::unique_ptr<SDL_Surface, SurfaceFree> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_XRGB8888));
  // The badge's letters are 3 % of the picture's height: heights 100 to 2,998 ask for
  // every size from 3 to 89, over and over as the window is dragged to and fro.
  for (int round = 0; round < 5; ++round)
    for (int height = 100; height <= 2998; height += 7) {
      const int pixels = height * 3 / 100;
      EXPECT_GT(text.Size("OPRIT", pixels).x, 0) << pixels;
      text.Draw(surface.get(), 0, 0, "OPRIT", pixels, SDL_Color{255, 255, 255, 255}, SDL_Rect{0, 0, 200, 60});
      EXPECT_LE(text.OpenSizes(), SdlText::kKeptSizes);
    }
  // The face is in memory: not one file stays open for it.
  EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
  // A size closed long ago opens again when asked for.
  EXPECT_GT(text.Size("OPRIT", 3).y, 0);
}

}  // namespace
