#pragma once
// Writes a screen of palette indices as a PNG picture, for screenshots of any moment: a
// 4-bit palette picture of the 16 VGA colours, through libpng.

#include <cstdint>
#include <string>

// Writes the framebuffer (kScreenWidth by kScreenHeight palette indices) in the VGA colours.
bool WriteScreenPng(const std::string& path, const uint8_t* pixels);
// Writes a picture of `width` by `height` palette indices, row by row, in the VGA colours.
bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height);
