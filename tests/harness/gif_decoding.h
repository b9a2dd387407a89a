#pragma once
// An animated GIF read back by Pillow (tests/tools/gif_frames.py), a decoder that shares
// nothing with the program's encoder: each frame as a player shows it, in palette indices,
// and its delay.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/picture/framebuffer.h"
#include "tests/harness/scratch_directory.h"

struct DecodedFrame {
  std::vector<uint8_t> screen;  // palette indices, from the RGB the decoder gave
  int delayMs = 0;
};

inline int PaletteIndexOf(const uint8_t* rgb) {
  const uint32_t colour = uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
  for (size_t i = 0; i < kVgaPalette.size(); ++i)
    if (kVgaPalette[i] == colour) return static_cast<int>(i);
  return -1;
}

inline std::vector<DecodedFrame> DecodedGif(const std::vector<uint8_t>& gif) {
  ScratchDirectory scratch;
  {
    std::ofstream out("made.gif", std::ios::binary);
    out.write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
  }
  const std::string command =
      "/usr/bin/python3 " ALGORITMI_SOURCE_DIR "/tests/tools/gif_frames.py made.gif .";
  std::vector<DecodedFrame> frames;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return frames;
  for (int delay; std::fscanf(pipe, "%d", &delay) == 1;) frames.push_back({{}, delay});
  EXPECT_EQ(pclose(pipe), 0) << command;
  for (size_t i = 0; i < frames.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04zu.rgb", i);
    std::ifstream in(name, std::ios::binary);
    std::vector<uint8_t> rgb(Framebuffer::kPixelCount * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(rgb.size())) << name;
    frames[i].screen.resize(Framebuffer::kPixelCount);
    for (size_t p = 0; p < Framebuffer::kPixelCount; ++p)
      frames[i].screen[p] = static_cast<uint8_t>(PaletteIndexOf(&rgb[p * 3]));
  }
  return frames;
}
