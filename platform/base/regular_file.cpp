/*
 * Opens a path, checks type and size on the open descriptor, then reads exactly that many bytes
 * into the caller's vector. ReadRegularFile narrows the outcome to a bool and counts an empty file
 * as a failure.
 */
#include "platform/base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

FileReadOutcome ReadOpenFile(int fd, size_t maxBytes, std::vector<uint8_t>& bytes) {
  struct stat info;
  // Asked of the descriptor, not the path, so the file checked is the file read.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return FileReadOutcome::NotARegularFile;
  if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > maxBytes) return FileReadOutcome::TooLarge;
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  // A read may return less than asked, so each pass continues at got; an interrupted call is
  // repeated, while end of file or another error leaves the loop.
  while (got < bytes.size()) {
    ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got == bytes.size() ? FileReadOutcome::Read : FileReadOutcome::CutShort;
}

}  // namespace

FileReadOutcome ReadWholeRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                                     int& openError) {
  bytes.clear();
  openError = 0;
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    openError = errno;
    return FileReadOutcome::NotOpened;
  }
  FileReadOutcome outcome = ReadOpenFile(fd, maxBytes, bytes);
  close(fd);
  if (outcome != FileReadOutcome::Read) bytes.clear();
  return outcome;
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
  int openError = 0;
  if (ReadWholeRegularFile(path, maxBytes, bytes, openError) == FileReadOutcome::Read && !bytes.empty())
    return true;
  bytes.clear();
  return false;
}
