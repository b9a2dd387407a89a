#pragma once
// The pictures the program writes when asked (a GIF of a demonstration, a PNG of the
// screen): their names, and the notice that says where each went.

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

// "Bule-2027-01-02-074512.gif": the method (or what the screen shows) and the local time, to
// the second. A name's characters other than letters, digits and '-' become '-'.
std::string PictureFileName(std::string_view name, const std::tm& when, std::string_view extension);
// The same at the time of the call.
std::string PictureFileNameNow(std::string_view name, std::string_view extension);

// Writes `bytes` to `folder`/`name`, whole or not at all (platform/base/file_in_place.h).
// The notice's words: "GIF scris: ~/Pictures/Bule-....gif" (the home folder as ~), or
// "Nu pot scrie în ~/Pictures: Permission denied". `kind` is "GIF" or "PNG".
std::string WritePictureFile(const std::string& folder, const std::string& name,
                             std::span<const uint8_t> bytes, std::string_view kind);

// `path` with the home folder written as ~.
std::string ShortPath(const std::string& path);
