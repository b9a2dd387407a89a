// The pictures the program writes: their names, and a folder that cannot take one is told
// in the notice and left with no file, whole or half-written.

#include "platform/picture/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/harness/scratch_directory.h"

namespace {

// Directory iteration has no fixed order, so the names are sorted to make lists comparable.
// Subfolders are listed but not entered.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PictureFiles, NamedAfterTheMethodAndTheSecond) {
  std::tm when{};
  // std::tm counts years from 1900 and months from 0, so these values mean January 2027, written
  // as 2027-01.
  when.tm_year = 2027 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 7;
  when.tm_min = 45;
  when.tm_sec = 9;
  EXPECT_EQ(PictureFileName("Bule", when, "gif"), "Bule-2027-01-02-074509.gif");
  EXPECT_EQ(PictureFileName("InsertieBin", when, "png"), "InsertieBin-2027-01-02-074509.png");
  // Both dots, the slash and the space each become a hyphen, so a method's name cannot lead out of
  // the folder.
  EXPECT_EQ(PictureFileName("../a b", when, "png"), "---a-b-2027-01-02-074509.png");
  // An empty method name falls back to "algoritmi", so the file name never starts with the date.
  EXPECT_EQ(PictureFileName("", when, "png"), "algoritmi-2027-01-02-074509.png");
}

TEST(PictureFiles, AWrittenFileHoldsEveryByteAndTheNoticeSaysWhere) {
  ScratchDirectory scratch;
  const std::string folder = scratch.Path().string();
  const std::vector<uint8_t> bytes(100000, 7);
  EXPECT_EQ(WritePictureFile(folder, "Bule.gif", bytes, "GIF"),
            "GIF scris: " + ShortPath(folder + "/Bule.gif"));
  EXPECT_EQ(Entries(scratch.Path()), std::vector<std::string>{"Bule.gif"});
  EXPECT_EQ(std::filesystem::file_size(scratch.Path() / "Bule.gif"), bytes.size());
}

TEST(PictureFiles, AFolderThatCannotTakeTheFileIsToldAndLeftWithNothingNew) {
  ScratchDirectory scratch;
  // Relative names land in the scratch directory, which is why root is put before the same names
  // below.
  std::ofstream("plain-file") << "x";
  std::filesystem::create_directory("taken");
  // A directory with a file in it holds the wanted name, so a finished file cannot be renamed over
  // it.
  std::filesystem::create_directory("taken/Bule.gif");
  std::ofstream("taken/Bule.gif/inside") << "x";
  const std::string root = scratch.Path().string();
  struct Case {
    std::string folder;
    std::string notice;
  } cases[] = {
      {root + "/missing", "Nu pot scrie în " + ShortPath(root + "/missing") + ": No such file or directory"},
      {root + "/plain-file", "Nu pot scrie în " + ShortPath(root + "/plain-file") + ": Not a directory"},
      // The new file is made and written whole, but cannot take the name: it goes again.
      {root + "/taken", "Nu pot scrie în " + ShortPath(root + "/taken") + ": Is a directory"},
  };
  // Taken before any write: a temporary file left behind by a failed case would show up as an
  // extra name here or inside "taken".
  const std::vector<std::string> before = Entries(scratch.Path());
  const std::vector<uint8_t> bytes(1000, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(WritePictureFile(c.folder, "Bule.gif", bytes, "GIF"), c.notice);
    EXPECT_EQ(Entries(scratch.Path()), before);
    EXPECT_EQ(Entries(scratch.Path() / "taken"), std::vector<std::string>{"Bule.gif"});
  }
}

}  // namespace
