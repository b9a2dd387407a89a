// Re-makes the golden screens in the repository's goldens folder after an intended change
// of the pictures (`make goldens`); with --png DIR it also writes each as a PNG there, to
// look at.
//
//   remake_goldens [--png DIR]

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture/png_writer.h"
#include "tests/goldens/golden_screens.h"

int main(int argc, char** argv) {
  std::string pngDir;
  if (argc == 3 && std::strcmp(argv[1], "--png") == 0) {
    pngDir = argv[2];
    std::filesystem::create_directories(pngDir);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: remake_goldens [--png DIR]\n");
    return 2;
  }
  int failures = 0;
  for (const GoldenScreen& screen : GoldenScreens()) {
    std::vector<uint8_t> pixels;
    std::string error;
    if (!RenderGoldenScreen(screen, pixels, error)) {
      std::fprintf(stderr, "remake_goldens: %.*s: %s\n", int(screen.name.size()), screen.name.data(),
                   error.c_str());
      ++failures;
      continue;
    }
    const std::string path = GoldenPath(screen);
    if (!WriteTextFile(path, GoldenText(screen, pixels))) {
      std::fprintf(stderr, "remake_goldens: cannot write %s\n", path.c_str());
      ++failures;
      continue;
    }
    if (!pngDir.empty())
      WriteScreenPng((std::filesystem::path(pngDir) / (std::string(screen.name) + ".png")).string(),
                     pixels.data());
    std::printf("%s\n", path.c_str());
  }
  return failures == 0 ? 0 : 1;
}
