#pragma once
// Reading a data file whole. The file is opened without blocking and taken only when it is
// a regular file, so a named pipe or a device put in its place can never stall the program.

#include <cstddef>
#include <string>
#include <vector>

// Fills `bytes` with the whole file; false when it is missing, not a regular file, empty,
// larger than `maxBytes` or could not be read in full.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes);
