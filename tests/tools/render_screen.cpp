// Runs the whole program in the harness with a script of keys and writes the screen as a
// PNG at the moment the program waits for a key beyond the script: the picture the real
// program shows once it has taken the same keys.
//
//   render_screen <out.png> [key ...]
//
// Keys are named as xdotool names them, so one list drives both: a single character types
// itself; Return, Escape, BackSpace, Tab, space; Up, Down, Left, Right, Home, End, Prior,
// Next, Insert, Delete and F1 to F12 are extended keys.

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "app/program.h"
#include "platform/png_writer.h"
#include "tests/harness/harness.h"

namespace {

bool TypeNamedKey(TestConsole& console, const std::string& name) {
  static const std::map<std::string, uint8_t> plain = {
      {"Return", 13}, {"Escape", 27}, {"BackSpace", 8}, {"Tab", 9}, {"space", ' '}};
  static const std::map<std::string, uint8_t> extended = {
      {"Up", 72},     {"Down", 80},   {"Left", 75},   {"Right", 77},  {"Home", 71},  {"End", 79},
      {"Prior", 73},  {"Next", 81},   {"Insert", 82}, {"Delete", 83}, {"F1", 59},    {"F2", 60},
      {"F3", 61},     {"F4", 62},     {"F5", 63},     {"F6", 64},     {"F7", 65},    {"F8", 66},
      {"F9", 67},     {"F10", 68},    {"F11", 133},   {"F12", 134}};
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_screen <out.png> [key ...]\n");
    return 2;
  }
  Harness h(Harness::Screen::Closed);
  for (int i = 2; i < argc; ++i) {
    if (!TypeNamedKey(h.console, argv[i])) {
      std::fprintf(stderr, "render_screen: unknown key name %s\n", argv[i]);
      return 2;
    }
  }
  int exitCode = -1;
  try {
    RunProgram();
  } catch (const KeyScriptEnded&) {
  } catch (const ProgramExit& exit) {
    exitCode = exit.code;
  }
  if (exitCode >= 0) {
    std::fprintf(stderr, "render_screen: the program ended (exit code %d) before the keys ran out\n", exitCode);
    return 1;
  }
  if (!WriteScreenPng(argv[1], FramebufferPixels())) {
    std::fprintf(stderr, "render_screen: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(h.console.elapsedMs));
  return 0;
}
