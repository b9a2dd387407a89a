#pragma once
// Where the pictures a user asks for go: the folder the desktop names for pictures
// (XDG_PICTURES_DIR in ~/.config/user-dirs.dirs, as xdg-user-dir reads it), else ~/Pictures,
// else the home folder itself.

#include <functional>
#include <string>
#include <string_view>

// The value of XDG_PICTURES_DIR in the text of a user-dirs.dirs file, "$HOME/" written out
// as `home`; empty where the file names none, or names one that is neither under $HOME nor
// absolute (xdg-user-dirs allows only those two), or names the home folder itself, which
// xdg-user-dirs uses for a folder turned off.
std::string PicturesDirOfUserDirs(std::string_view userDirs, const std::string& home);

// The folder chosen from `home` (empty: none known), the user-dirs.dirs text (empty: no
// file) and `isFolder`, which says whether a path is a folder that exists.
std::string ChoosePicturesFolder(const std::string& home, std::string_view userDirs,
                                 const std::function<bool(const std::string&)>& isFolder);

// The same for this user: $HOME, and $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default).
// The current folder where there is no home.
std::string PicturesFolder();
