/*
 * Builds the names of picture files, writes the files and words the notice of the result.
 * WritePictureFile returns a notice on failure as well as on success, so its caller learns the
 * outcome only from the text.
 */
#include "platform/picture/picture_files.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/file_in_place.h"

std::string PictureFileName(std::string_view name, const std::tm& when, std::string_view extension) {
  std::string out;
  for (char c : name) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    // Works byte by byte, so a two-byte UTF-8 letter such as ă becomes two dashes.
    out += kept ? c : '-';
  }
  if (out.empty()) out = "algoritmi";
  char stamp[96];
  std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d%02d%02d.", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  return out + stamp + std::string(extension);
}

std::string PictureFileNameNow(std::string_view name, std::string_view extension) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return PictureFileName(name, local, extension);
}

std::string ShortPath(const std::string& path) {
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return path;
  const std::string prefix = home;
  if (path == prefix) return "~";
  // The slash after the prefix must be there: with HOME as /home/a, /home/a/x becomes ~/x but
  // /home/ab/x stays whole.
  if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
      path[prefix.size()] == '/')
    return "~" + path.substr(prefix.size());
  return path;
}

std::string WritePictureFile(const std::string& folder, const std::string& name,
                             std::span<const uint8_t> bytes, std::string_view kind) {
  // The current folder adds no prefix, so the notice then shows the bare file name.
  const std::string path = (folder.empty() || folder == ".") ? name : folder + "/" + name;
  std::string error;
  if (!WriteFileInPlace(path, bytes, error))
    return "Nu pot scrie în " + ShortPath(folder.empty() ? "." : folder) + ": " + error;
  return std::string(kind) + " scris: " + ShortPath(path);
}
