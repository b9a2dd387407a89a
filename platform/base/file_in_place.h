#pragma once
// A file written whole or not at all: its bytes go to a new file beside it, which takes the
// name only once every byte is on the disk, so a reader never finds it half-written and a
// failure leaves nothing behind.

#include <cstdint>
#include <span>
#include <string>

// Writes `bytes` as `path`. On failure nothing new is left in the folder and `error` says
// why (strerror's words of the call that failed).
bool WriteFileInPlace(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
