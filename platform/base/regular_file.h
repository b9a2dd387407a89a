#pragma once
// Reading a data file whole. The file is opened without blocking and taken only when it is
// a regular file, so a named pipe or a device put in its place can never stall the program.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How a read of a whole file went.
enum class FileReadOutcome {
  Read,             // all of it, possibly nothing for an empty file
  NotOpened,        // open() refused: the reason is in `openError`
  NotARegularFile,  // a directory, a device, a pipe...
  TooLarge,         // larger than allowed: nothing was read
  CutShort,         // the file gave fewer bytes than its size
};

// Fills `bytes` with the whole file, at most `maxBytes` of it; `bytes` is empty unless the
// outcome is Read. `openError` is errno when the file could not be opened, else 0.
FileReadOutcome ReadWholeRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                                     int& openError);

// The same for data that must not be empty: true when the file was read and held something.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes);
