// Font files: found where the library looks, and refused whole when damaged.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/base/diagnostics.h"
#include "platform/bgi/bitmap_font.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/stroke_font.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A folder of the test's own, made the current directory while the test runs, with the
// graphics library's driver folder inside it.
class FontFolders {
 public:
  fs::path Driver() const { return scratch_.Subfolder("driver"); }
  fs::path Here() const { return scratch_.Path(); }

 private:
  ScratchDirectory scratch_;
};

const std::vector<uint8_t>& RealSmallFont() {
  static const std::vector<uint8_t> bytes = ReadFile(fs::path(DataDirectory()) / "LITT.CHR");
  return bytes;
}

uint8_t FontAfterSelecting(const fs::path& driverDir) {
  Harness h(Harness::Screen::Closed);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, driverDir.string());
  SetTextStyle(SmallFont, HorizDir, 6);
  return CurrentGraphicsState().font;
}

TEST(StrokeFontFile, TheBuiltFontsDecode) {
  for (const char* name : {"LITT.CHR", "LCOM.CHR"}) {
    auto font = DecodeStrokeFont(ReadFile(fs::path(DataDirectory()) / name));
    ASSERT_TRUE(font) << name;
    EXPECT_EQ(font->glyphs.size(), 95u);
    EXPECT_NE(font->Find('A'), nullptr);
    EXPECT_EQ(font->Find(127), nullptr);
    EXPECT_EQ(font->Find(10), nullptr);
  }
}

TEST(StrokeFontFile, EncodingRoundTrips) {
  auto font = DecodeStrokeFont(RealSmallFont());
  ASSERT_TRUE(font);
  EXPECT_EQ(EncodeStrokeFont(*font), RealSmallFont());
}

TEST(StrokeFontFile, DamagedFilesAreRefusedWhole) {
  const std::vector<uint8_t>& good = RealSmallFont();
  EXPECT_FALSE(DecodeStrokeFont({}));
  for (size_t length = 0; length < good.size(); ++length)
    ASSERT_FALSE(DecodeStrokeFont(
        std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length))))
        << length;
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    std::vector<uint8_t> flipped = good;
    flipped[random() % flipped.size()] ^= static_cast<uint8_t>(1 + random() % 255);
    ASSERT_FALSE(DecodeStrokeFont(flipped)) << i;
    std::vector<uint8_t> garbage(random() % 5000);
    for (uint8_t& b : garbage) b = static_cast<uint8_t>(random());
    ASSERT_FALSE(DecodeStrokeFont(garbage));
  }
}

// Re-seals a file after an edit, so that only its structure is wrong.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
  bytes.resize(bytes.size() - 4);
  uint32_t hash = 2166136261u;
  for (uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(hash >> (8 * i)));
  return bytes;
}

TEST(StrokeFontFile, SealedFilesWithImpossibleContentsAreRefused) {
  StrokeFont font;
  font.glyphs.resize(3);
  font.glyphs[1].points = {{1, 2}, {3, 4}};
  const std::vector<uint8_t> good = EncodeStrokeFont(font);
  ASSERT_TRUE(DecodeStrokeFont(good));
  auto edited = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> bytes = good;
    bytes[at] = value;
    return Resealed(bytes);
  };
  EXPECT_FALSE(DecodeStrokeFont(edited(9, 250)));    // more glyphs than the file holds
  EXPECT_FALSE(DecodeStrokeFont(edited(9, 2)));      // fewer: bytes left over
  EXPECT_FALSE(DecodeStrokeFont(edited(8, 255)));    // codes beyond 255
  EXPECT_FALSE(DecodeStrokeFont(edited(19, 0xff)));  // a point count past the end
  EXPECT_FALSE(DecodeStrokeFont(edited(10, 20)));    // the cell's top below its bottom
}

TEST(FontLookup, DriverDirectoryFirstThenTheCurrentDirectory) {
  FontFolders scratch;
  EXPECT_EQ(FontAfterSelecting(scratch.Driver()), DefaultFont);  // nowhere
  ScratchDirectory::Write(scratch.Here() / "LITT.CHR", RealSmallFont());
  EXPECT_EQ(FontAfterSelecting(scratch.Driver()), SmallFont);  // the current directory
  fs::remove(scratch.Here() / "LITT.CHR");
  ScratchDirectory::Write(scratch.Driver() / "LITT.CHR", RealSmallFont());
  EXPECT_EQ(FontAfterSelecting(scratch.Driver()), SmallFont);
}

std::vector<std::string> notes;
void KeepNote(std::string_view note) { notes.emplace_back(note); }

// A font that cannot be used is named once a screen (per InitGraph), however often it is
// selected; a font that loads is never named.
TEST(FontLookup, AFontThatCannotBeUsedIsNamedOncePerScreen) {
  FontFolders scratch;
  const std::string driver = scratch.Driver().string();
  const std::string damaged = "cannot use the font file " + driver + "/LITT.CHR, the 8x8 font stands in";
  ScratchDirectory::Write(scratch.Driver() / "LITT.CHR", std::vector<uint8_t>(3000, 0x41));
  struct Case {
    std::string directory;
    std::vector<uint8_t> selected;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {driver, {SmallFont, SmallFont, DefaultFont, SmallFont}, {damaged}},
      {driver + "/", {SmallFont}, {damaged}},
      {driver,
       {ComplexFont, SmallFont, ComplexFont},
       {"cannot use the font file " + driver + "/LCOM.CHR, the 8x8 font stands in", damaged}},
      {"", {SmallFont}, {"cannot use the font file LITT.CHR, the 8x8 font stands in"}},
      {DataDirectory(), {SmallFont, ComplexFont}, {}},
  };
  for (const Case& c : cases) {
    notes.clear();
    Harness h(Harness::Screen::Closed);  // which sends the notes to standard error again at its end
    UseProblemSink(KeepNote);
    int16_t graphicsDriver = 0, mode = 0;
    InitGraph(graphicsDriver, mode, c.directory);
    for (uint8_t font : c.selected) SetTextStyle(font, HorizDir, 6);
    EXPECT_EQ(notes, c.expected) << "in \"" << c.directory << "\"";
  }
}

TEST(FontLookup, ALongDriverDirectoryIsKeptWhole) {
  FontFolders scratch;
  fs::path deep = scratch.Driver();
  while (deep.string().size() < 200) deep /= "a-rather-long-folder-name";
  fs::create_directories(deep);
  ScratchDirectory::Write(deep / "LITT.CHR", RealSmallFont());
  EXPECT_EQ(FontAfterSelecting(deep), SmallFont);
}

TEST(FontLookup, ADamagedFileFallsBackToTheBitmapFontAtSizeOne) {
  FontFolders scratch;
  std::vector<uint8_t> truncated(RealSmallFont().begin(), RealSmallFont().begin() + 100);
  for (const std::vector<uint8_t>& bad :
       {std::vector<uint8_t>{}, truncated, std::vector<uint8_t>(3000, 0x41)}) {
    ScratchDirectory::Write(scratch.Driver() / "LITT.CHR", bad);
    Harness h(Harness::Screen::Closed);
    int16_t driver = 0, mode = 0;
    InitGraph(driver, mode, scratch.Driver().string());
    SetTextStyle(SmallFont, HorizDir, 6);
    EXPECT_EQ(CurrentGraphicsState().font, DefaultFont);
    EXPECT_EQ(CurrentGraphicsState().charSize, 1);
  }
  fs::remove(scratch.Driver() / "LITT.CHR");
  fs::create_directory(scratch.Driver() / "LITT.CHR");  // a folder where the file should be
  EXPECT_EQ(FontAfterSelecting(scratch.Driver()), DefaultFont);
}

// A named pipe with no writer would block a plain open for ever; the lookup must pass it by
// and still find the font in the current directory.
TEST(FontLookup, ANamedPipeInPlaceOfTheFileIsPassedBy) {
  FontFolders scratch;
  ASSERT_EQ(mkfifo((scratch.Driver() / "LITT.CHR").c_str(), 0600), 0);
  EXPECT_EQ(FontAfterSelecting(scratch.Driver()), DefaultFont);
  ASSERT_EQ(mkfifo((scratch.Here() / "LCOM.CHR").c_str(), 0600), 0);
  ScratchDirectory::Write(scratch.Here() / "LITT.CHR", RealSmallFont());
  EXPECT_EQ(FontAfterSelecting(scratch.Driver()), SmallFont);
  Harness h(Harness::Screen::Closed);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, scratch.Driver().string());
  SetTextStyle(ComplexFont, HorizDir, 4);
  EXPECT_EQ(CurrentGraphicsState().font, DefaultFont);
}

// A font that could not be found is not searched for again at every SetTextStyle, only
// after the next InitGraph.
TEST(FontLookup, AFontNotFoundIsSearchedForAgainOnlyAtTheNextInitGraph) {
  FontFolders scratch;
  Harness h(Harness::Screen::Closed);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, scratch.Driver().string());
  SetTextStyle(SmallFont, HorizDir, 6);
  EXPECT_EQ(CurrentGraphicsState().font, DefaultFont);
  ScratchDirectory::Write(scratch.Driver() / "LITT.CHR", RealSmallFont());
  SetTextStyle(SmallFont, HorizDir, 6);
  EXPECT_EQ(CurrentGraphicsState().font, DefaultFont);
  InitGraph(driver, mode, scratch.Driver().string());
  SetTextStyle(SmallFont, HorizDir, 6);
  EXPECT_EQ(CurrentGraphicsState().font, SmallFont);
}

TEST(FontLookup, FontsTheProgramDoesNotShipFallBack) {
  Harness h(Harness::Screen::Open);
  for (uint8_t font : std::initializer_list<uint8_t>{1, 3, 4, 9, 10, 11, 200}) {
    SetTextStyle(font, HorizDir, 5);
    EXPECT_EQ(CurrentGraphicsState().font, DefaultFont) << int(font);
    EXPECT_EQ(CurrentGraphicsState().charSize, 1);
  }
}

TEST(BitmapFont, PrintableGlyphsHaveInkAndOthersAreBlank) {
  const BitmapGlyph blank{};
  for (int c = 0; c < 256; ++c) {
    bool printable = c > 32 && c < 127;
    EXPECT_EQ(BitmapGlyphOf(static_cast<uint8_t>(c)) != blank, printable) << c;
  }
}

}  // namespace
