#include "tests/harness/harness.h"

#include <cstdlib>
#include <filesystem>

#include "chart/chart_observer.h"
#include "chart/lesson_listener.h"
#include "platform/base/diagnostics.h"
#include "platform/console/exit_hooks.h"
#include "platform/picture/png_writer.h"
#include "platform/ports/lesson_view.h"
#include "platform/ports/music_kit.h"
#include "platform/ports/voice_driver_port.h"
#include "platform/runtime/keyboard.h"
#include "sound/background_music.h"

namespace {

// Every global and seam a test may have changed, back as the program starts out, so that no
// test sees what another left behind. The working vector, the search value and the menu's
// state are no globals: they live in the session of a MainMenu, which each test makes.
void ResetProgramState() {
  ResetKeyboard();
  ExitProc = nullptr;
  UseNoMusicKit();
  UseNoVoiceDriverPort();
  UseNoChartObserver();
  UseNoLessonListener();
  UseNoLessonDisplay();
  SetMusicFallbackDirectory("");
  UseProblemSink(nullptr);
}

}  // namespace

Harness::Harness(Screen screen) {
  UseConsole(console);
  ResetProgramState();
  CloseGraph();
  TheFramebuffer().Reset();  // black, with nothing to show, for a closed screen too
  if (screen == Screen::Closed) return;
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, DataDirectory());
  if (screen == Screen::MenuState) {
    SetTextStyle(SmallFont, HorizDir, 6);
    SetColor(6);
  }
}

Harness::~Harness() {
  CloseGraph();
  ResetProgramState();
  // The console dies with the harness; nothing may be left pointing at it.
  UseHeadlessConsole();
}

std::string DataDirectory() { return ALGORITMI_BUILD_DATADIR; }

int CountPixels(int x1, int y1, int x2, int y2, uint8_t colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += GetPixel(x, y) == colour;
  return n;
}

bool AllPixels(int x1, int y1, int x2, int y2, uint8_t colour) {
  return CountPixels(x1, y1, x2, y2, colour) == (x2 - x1 + 1) * (y2 - y1 + 1);
}

int LitPixels() {
  return kScreenWidth * kScreenHeight - CountPixels(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
}

std::vector<uint8_t> Snapshot() {
  const uint8_t* p = FramebufferPixels();
  return std::vector<uint8_t>(p, p + kScreenWidth * kScreenHeight);
}

std::string SaveScreen(const std::string& name) {
  const char* wanted = std::getenv("ALGORITMI_SAVE_SCREENS");
  if (wanted == nullptr || *wanted == '\0') return {};
  std::filesystem::path dir = std::filesystem::path(ALGORITMI_TEST_OUTPUT_DIR);
  std::filesystem::create_directories(dir);
  std::string path = (dir / (name + ".png")).string();
  WriteScreenPng(path, FramebufferPixels());
  return path;
}
