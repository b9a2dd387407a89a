#include "platform/base/file_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The folder part of `path` ("." for a name alone) and its last part.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Failed(std::string& error, int code) {
  error = std::strerror(code);
  return false;
}

}  // namespace

bool WriteFileInPlace(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  if (NameOf(path).empty()) return Failed(error, EISDIR);
  // Hidden, and in the same folder, so that the rename is one step of the same file system.
  std::string temporary = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
  std::vector<char> pattern(temporary.begin(), temporary.end());
  pattern.push_back('\0');
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return Failed(error, errno);
  temporary = pattern.data();
  auto abandon = [&](int code) {
    close(fd);
    unlink(temporary.c_str());
    return Failed(error, code);
  };
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon(n < 0 ? errno : ENOSPC);
    written += static_cast<size_t>(n);
  }
  // mkstemp makes the file for its owner alone; a picture is read by others as any file.
  const mode_t mask = umask(0);
  umask(mask);
  if (fchmod(fd, 0666 & ~mask) != 0 || fsync(fd) != 0) return abandon(errno);
  if (close(fd) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return Failed(error, code);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return Failed(error, code);
  }
  return true;
}
