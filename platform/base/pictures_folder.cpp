/*
 * Turns the environment and the text of user-dirs.dirs into one folder path. PicturesFolder
 * gathers the home path and the file's text, and ChoosePicturesFolder has the text parsed and
 * tries the candidates in turn with the predicate it is given. Parsing and choice thus depend on
 * their arguments alone. An empty string stands for "none" throughout, so an unreadable file
 * simply moves the choice on.
 */
#include "platform/base/pictures_folder.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/base/regular_file.h"

namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// A quoted value with its backslash escapes undone; empty for one that is not quoted.
std::string Unquoted(std::string_view value) {
  // The size test comes first because a lone quote would otherwise pass as both the opening and
  // the closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
  value = value.substr(1, value.size() - 2);
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept as it is.
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string PicturesDirOfUserDirs(std::string_view userDirs, const std::string& home) {
  std::string found;
  while (!userDirs.empty()) {
    const size_t end = userDirs.find('\n');
    const std::string_view line = Trimmed(userDirs.substr(0, end));
    // On a last line without a newline, npos + 1 would wrap to 0, remove nothing and loop forever.
    userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
    if (line.substr(0, kKey.size()) != kKey) continue;
    const std::string_view rest = Trimmed(line.substr(kKey.size()));
    // Rejects longer names that merely begin with the key: XDG_PICTURES_DIR_X="/a" leaves "_X=..."
    // here.
    if (rest.empty() || rest.front() != '=') continue;
    const std::string value = Unquoted(Trimmed(rest.substr(1)));
    std::string path;
    // "$HOME/Art" with home "/home/u" gives "/home/u/Art"; "$HOMES/Art" is refused because its
    // sixth character is not a slash.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
      path = home.empty() ? std::string() : home + value.substr(5);
    else if (!value.empty() && value.front() == '/')
      path = value;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // The last line that names it counts, as the shell that reads the file would have it.
    found = path == home ? std::string() : path;
  }
  return found;
}

std::string ChoosePicturesFolder(const std::string& home, std::string_view userDirs,
                                 const std::function<bool(const std::string&)>& isFolder) {
  if (const std::string named = PicturesDirOfUserDirs(userDirs, home); !named.empty() && isFolder(named))
    return named;
  if (home.empty()) return ".";
  if (isFolder(home + "/Pictures")) return home + "/Pictures";
  return home;
}

std::string PicturesFolder() {
  const char* homeVariable = std::getenv("HOME");
  // A relative HOME counts as none.
  const std::string home = homeVariable && homeVariable[0] == '/' ? homeVariable : "";
  const char* configVariable = std::getenv("XDG_CONFIG_HOME");
  std::string config = configVariable && configVariable[0] == '/' ? configVariable : "";
  if (config.empty() && !home.empty()) config = home + "/.config";
  std::string userDirs;
  if (!config.empty()) {
    constexpr size_t kLargestUserDirs = 64 * 1024;
    std::vector<uint8_t> bytes;
    if (ReadRegularFile(config + "/user-dirs.dirs", kLargestUserDirs, bytes))
      userDirs.assign(bytes.begin(), bytes.end());
  }
  return ChoosePicturesFolder(home, userDirs, IsFolder);
}
