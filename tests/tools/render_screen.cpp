// Runs the whole program in the harness with a script of keys and writes the screen as a
// PNG at the moment the program waits for a key beyond the script: the picture the real
// program shows once it has taken the same keys.
//
//   render_screen [--at-ms T] [--scaled WxH] <out.png> [key ...]
//
// With --at-ms, the picture is the one of virtual time T instead: taken at the first pause
// that starts at T milliseconds of pauses or later, in the middle of an animation. With
// --scaled, it is written as a binary PPM of W by H pixels, scaled as the window's picture
// scaler draws it at that size: a screenshot of the window's picture equals it exactly.
//
// Keys are named as xdotool names them, so one list drives both: a single character types
// itself; Return, Escape, BackSpace, Tab, space; Up, Down, Left, Right, Home, End, Prior,
// Next, Insert, Delete and F1 to F12 are extended keys.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/picture/picture_scaler.h"
#include "platform/picture/png_writer.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"

namespace {

bool TypeNamedKey(TestConsole& console, const std::string& name) {
  static const std::map<std::string, uint8_t> plain = {
      {"Return", 13}, {"Escape", 27}, {"BackSpace", 8}, {"Tab", 9}, {"space", ' '}};
  static const std::map<std::string, uint8_t> extended = {
      {"Up", 72},    {"Down", 80}, {"Left", 75},   {"Right", 77},  {"Home", 71}, {"End", 79},
      {"Prior", 73}, {"Next", 81}, {"Insert", 82}, {"Delete", 83}, {"F1", 59},   {"F2", 60},
      {"F3", 61},    {"F4", 62},   {"F5", 63},     {"F6", 64},     {"F7", 65},   {"F8", 66},
      {"F9", 67},    {"F10", 68},  {"F11", 133},   {"F12", 134}};
  if (name.size() == 1) {
    console.Type(name);
    return true;
  }
  if (auto it = plain.find(name); it != plain.end()) {
    console.TypeKeystroke(Keystroke{it->second, 0});
    return true;
  }
  if (auto it = extended.find(name); it != extended.end()) {
    console.TypeExtended(it->second);
    return true;
  }
  return false;
}

// Ends the run at a chosen virtual moment.
struct MomentReached {};

// The framebuffer scaled to `width` by `height` as the window draws it, as a binary PPM.
bool WriteScaledPpm(const char* path, int width, int height) {
  PictureScaler scaler;
  scaler.Place(PictureRect{0, 0, width, height});
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::array<uint32_t, 16> colours;
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = kVgaPalette[i] & 0xFFFFFF;
  scaler.Draw(FramebufferPixels(), ScreenBox{0, 0, kScreenWidth - 1, kScreenHeight - 1}, colours,
              PixelSurface{pixels.data(), width, height, width * 4, 4, PixelChannels{}});
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  for (size_t at = 0; at < pixels.size(); at += 4) {
    const uint32_t pixel = static_cast<uint32_t>(pixels[at]) | static_cast<uint32_t>(pixels[at + 1]) << 8 |
                           static_cast<uint32_t>(pixels[at + 2]) << 16;
    const char rgb[3] = {static_cast<char>(pixel >> 16 & 255), static_cast<char>(pixel >> 8 & 255),
                         static_cast<char>(pixel & 255)};
    out.write(rgb, 3);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  long long atMs = -1;
  int scaledWidth = 0, scaledHeight = 0;
  int first = 1;
  if (argc >= first + 2 && std::strcmp(argv[first], "--at-ms") == 0) {
    atMs = std::atoll(argv[first + 1]);
    first += 2;
  }
  if (argc >= first + 2 && std::strcmp(argv[first], "--scaled") == 0) {
    if (std::sscanf(argv[first + 1], "%dx%d", &scaledWidth, &scaledHeight) != 2 || scaledWidth <= 0 ||
        scaledHeight <= 0 || scaledWidth > 8192 || scaledHeight > 8192)
      scaledWidth = scaledHeight = -1;
    first += 2;
  }
  if (argc <= first || scaledWidth < 0) {
    std::fprintf(stderr, "usage: render_screen [--at-ms T] [--scaled WxH] <out.png> [key ...]\n");
    return 2;
  }
  const char* out = argv[first];
  Harness h(Harness::Screen::Closed);
  if (atMs >= 0)
    h.console.onPause = [atMs](uint64_t at, uint16_t) {
      if (static_cast<long long>(at) >= atMs) throw MomentReached{};
    };
  for (int i = first + 1; i < argc; ++i) {
    if (!TypeNamedKey(h.console, argv[i])) {
      std::fprintf(stderr, "render_screen: unknown key name %s\n", argv[i]);
      return 2;
    }
  }
  int exitCode = -1;
  try {
    exitCode = ExitCodeOf(RunProgram);
  } catch (const KeyScriptEnded&) {
  } catch (const MomentReached&) {
  }
  if (exitCode >= 0) {
    std::fprintf(stderr, "render_screen: the program ended (exit code %d) before the keys ran out\n",
                 exitCode);
    return 1;
  }
  if (scaledWidth > 0 ? !WriteScaledPpm(out, scaledWidth, scaledHeight)
                      : !WriteScreenPng(out, FramebufferPixels())) {
    std::fprintf(stderr, "render_screen: cannot write %s\n", out);
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(h.console.elapsedMs));
  return 0;
}
