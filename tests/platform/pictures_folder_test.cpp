// The pictures folder as xdg-user-dir finds it: XDG_PICTURES_DIR of user-dirs.dirs where it
// names a folder that exists, else ~/Pictures, else the home folder.

#include "platform/base/pictures_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PicturesFolder, TheUserDirsValueThenPicturesThenHome) {
  const std::string home = "/home/ana";
  struct Case {
    std::string userDirs;
    std::set<std::string> folders;  // those that exist
    std::string chosen;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Imagini\"\n",
       {"/home/ana/Imagini", "/home/ana/Pictures"},
       "/home/ana/Imagini"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"/srv/poze\"\n",
       {"/srv/poze"},
       "/srv/poze"},
      {"  XDG_PICTURES_DIR = \"$HOME/Imagini/\"\r\n", {"/home/ana/Imagini"}, "/home/ana/Imagini"},
      {"XDG_PICTURES_DIR=\"$HOME/Imagini\"\nXDG_PICTURES_DIR=\"$HOME/Poze\"\n",
       {"/home/ana/Imagini", "/home/ana/Poze"},
       "/home/ana/Poze"},
      {"XDG_PICTURES_DIR=\"$HOME/Po\\\"ze\"\n", {"/home/ana/Po\"ze"}, "/home/ana/Po\"ze"},
      // Named, but not there: ~/Pictures, else home.
      {"XDG_PICTURES_DIR=\"$HOME/Imagini\"\n", {"/home/ana/Pictures"}, "/home/ana/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Imagini\"\n", {}, "/home/ana"},
      // Turned off (the home folder itself), relative, unquoted, another key, no file.
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", {"/home/ana/Pictures"}, "/home/ana/Pictures"},
      {"XDG_PICTURES_DIR=\"Imagini\"\n", {"/home/ana/Pictures", "Imagini"}, "/home/ana/Pictures"},
      {"XDG_PICTURES_DIR=$HOME/Imagini\n", {"/home/ana/Imagini"}, "/home/ana"},
      {"XDG_PICTURES_DIRS=\"$HOME/Imagini\"\n", {"/home/ana/Imagini"}, "/home/ana"},
      {"XDG_PICTURES_DIR=\"$HOMEX/Imagini\"\n", {"/home/ana/Pictures"}, "/home/ana/Pictures"},
      {"", {"/home/ana/Pictures"}, "/home/ana/Pictures"},
      {"", {}, "/home/ana"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userDirs);
    EXPECT_EQ(ChoosePicturesFolder(home, c.userDirs,
                                   [&](const std::string& path) { return c.folders.count(path) > 0; }),
              c.chosen);
  }
  // No home known: the current folder, unless the file names an absolute one.
  EXPECT_EQ(ChoosePicturesFolder("", "XDG_PICTURES_DIR=\"$HOME/Imagini\"\n",
                                 [](const std::string&) { return true; }),
            ".");
  EXPECT_EQ(
      ChoosePicturesFolder("", "XDG_PICTURES_DIR=\"/srv/poze\"\n", [](const std::string&) { return true; }),
      "/srv/poze");
}

}  // namespace
