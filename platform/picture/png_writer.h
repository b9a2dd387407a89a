#pragma once
// Writes a screen of palette indices as a PNG picture, for screenshots of any moment: a
// 4-bit palette picture of the 16 VGA colours, through libpng.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes the framebuffer (kScreenWidth by kScreenHeight palette indices) in the VGA colours.
bool WriteScreenPng(const std::string& path, const uint8_t* pixels);
// Writes a picture of `width` by `height` palette indices, row by row, in the VGA colours.
bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height);

// The same pictures as the bytes of a PNG file, for a file written whole or not at all.
std::optional<std::vector<uint8_t>> EncodePalettePng(const uint8_t* pixels, int width, int height);
// A picture of `width` by `height` pixels, three bytes each (red, green, blue), row by row:
// a window's screen as shown, what lies beside and over the picture included.
std::optional<std::vector<uint8_t>> EncodeRgbPng(const uint8_t* rgb, int width, int height);
