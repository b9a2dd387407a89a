#pragma once
// What most tests start from: a fresh test console in force; the keyboard and the exit hooks
// as the program starts out (the working vector, the searched value and the menu's state
// start out with each MainMenu a test makes);
// the music kit, the voice driver port and the chart observer back to their quiet
// defaults; and (for screen tests) the graphics screen open and cleared, in the state the
// main menu leaves for every screen it calls. Its end puts all of that back the same way
// and the headless console in force again. A test installs its own recorders after the
// harness is made.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/harness/test_console.h"

class Harness {
 public:
  enum class Screen { Closed, Open, MenuState };
  explicit Harness(Screen screen = Screen::MenuState);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  TestConsole console;
};

// The build's data folder, which holds the fonts (and the music).
std::string DataDirectory();

// Rectangle tests over the framebuffer; both corners included.
int CountPixels(int x1, int y1, int x2, int y2, uint8_t colour);
bool AllPixels(int x1, int y1, int x2, int y2, uint8_t colour);
// Pixels of the whole screen other than black.
int LitPixels();
std::vector<uint8_t> Snapshot();
// Writes the framebuffer as a PNG under the test output folder and returns its path, when
// the environment variable ALGORITMI_SAVE_SCREENS is set and not empty (a run to look at the
// screens); otherwise writes nothing and returns "".
std::string SaveScreen(const std::string& name);
