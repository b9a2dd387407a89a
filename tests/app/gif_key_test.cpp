// F9 in a demonstration's animation writes its GIF from the move shown to its end, into the
// user's pictures folder, then stands frozen at that move's start with a notice of where
// the GIF went; the rest of the run is the run it would have been.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/demonstration_bracket.h"
#include "demos/demos.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/gif_decoding.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_directory.h"

namespace {

using Screen = std::vector<uint8_t>;

// HOME set to a folder of the test's own for its life.
class HomeIn {
 public:
  explicit HomeIn(const std::filesystem::path& home) {
    if (const char* before = std::getenv("HOME")) before_ = before;
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  ~HomeIn() { setenv("HOME", before_.c_str(), 1); }
  HomeIn(const HomeIn&) = delete;
  HomeIn& operator=(const HomeIn&) = delete;

 private:
  std::string before_ = "/";
};

struct Shown {
  std::vector<Screen> atMarks;
  // The screen at each pause, and the marks reached before it.
  std::vector<Screen> atPauses;
  std::vector<uint64_t> marksAtPauses;
  std::vector<Screen> frozen;
  std::vector<std::string> frozenStatus;
  std::vector<std::string> frozenNotice;
  Screen closing;
  uint64_t elapsedMicros = 0;
};

Shown RunBubble(const std::vector<int>& values, uint64_t gifAtMark) {
  Harness h;
  Shown run;
  h.console.onMark = [&](uint64_t) { run.atMarks.push_back(Snapshot()); };
  h.console.onPause = [&](uint64_t, uint16_t) {
    run.atPauses.push_back(Snapshot());
    run.marksAtPauses.push_back(h.console.markCount);
  };
  h.console.onFrozen = [&] {
    run.frozen.push_back(Snapshot());
    run.frozenStatus.push_back(h.console.ControlStatus());
    run.frozenNotice.push_back(h.console.Display().notice);
  };
  h.console.onKeyWait = [&] { run.closing = Snapshot(); };
  h.console.Type(" ");
  if (gifAtMark > 0) {
    h.console.PressAfterMark(gifAtMark, 3000, PressOfKey(hid::kF1 + 8));
    h.console.PressWhenFrozen(PressOfLetter('q'));
  }
  ElementBuffer copy;
  RunDemonstrationBracket(BubbleSortDemo, WorkingVectorOf(values), copy, "Bule");
  run.elapsedMicros = h.console.elapsedMicros;
  return run;
}

std::vector<std::filesystem::path> Gifs(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  if (!std::filesystem::is_directory(folder)) return found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path());
  return found;
}

TEST(GifKey, F9WritesTheGifFromTheMoveShownIntoThePicturesFolderThenFreezesThere) {
  ScratchDirectory scratch;
  const HomeIn home(scratch.Path());
  std::filesystem::create_directory(scratch.Path() / "Pictures");
  const std::vector<int> values = {30, 10, 20};
  const Shown plain = RunBubble(values, 0);
  const size_t moves = plain.atMarks.size();
  ASSERT_GE(moves, 4u);
  EXPECT_TRUE(Gifs(scratch.Path() / "Pictures").empty());

  // Pressed during move 4 (mark 3): frozen again at that move's start.
  const Shown asked = RunBubble(values, 3);
  const std::vector<std::filesystem::path> gifs = Gifs(scratch.Path() / "Pictures");
  ASSERT_EQ(gifs.size(), 1u);
  const std::string name = gifs[0].filename();
  EXPECT_EQ(name.substr(0, 5), "Bule-");
  EXPECT_EQ(name.substr(name.size() - 4), ".gif");
  EXPECT_EQ(name.size(), std::string("Bule-2027-01-02-074509.gif").size());
  ASSERT_EQ(asked.frozen.size(), 1u);
  EXPECT_EQ(asked.frozen[0], plain.atMarks[3]);
  EXPECT_EQ(asked.frozenStatus[0], "oprit - pasul 4 din " + std::to_string(moves));
  EXPECT_EQ(asked.frozenNotice[0], "GIF scris: ~/Pictures/" + name);
  EXPECT_EQ(asked.closing, plain.closing);

  // The GIF begins with that move's first pause and ends at the closing screen.
  std::ifstream in(gifs[0], std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<DecodedFrame> frames = DecodedGif(bytes);
  ASSERT_GE(frames.size(), 2u);
  size_t first = 0;
  while (first < plain.marksAtPauses.size() && plain.marksAtPauses[first] < 4) ++first;
  ASSERT_LT(first, plain.atPauses.size());
  EXPECT_EQ(frames.front().screen, plain.atPauses[first]);
  EXPECT_EQ(frames.back().screen, plain.closing);
}

TEST(GifKey, AFolderThatCannotTakeTheGifIsNamedInTheNotice) {
  ScratchDirectory scratch;
  // HOME is a plain file: no folder to write in.
  std::ofstream(scratch.Path() / "home") << "x";
  const HomeIn home(scratch.Path() / "home");
  const Shown asked = RunBubble({30, 10, 20}, 3);
  ASSERT_EQ(asked.frozen.size(), 1u);
  EXPECT_EQ(asked.frozenNotice[0], "Nu pot scrie în ~: Not a directory");
}

}  // namespace
