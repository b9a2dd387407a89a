// Standard error muted around the audio libraries' start: what they write there is lost,
// what the program writes afterwards arrives, and the stream is the same one as before.

#include "platform/sdl/muted_standard_error.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(MutedStandardError, WritesInsideAreLostAndStandardErrorComesBack) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("algoritmi-stderr-" + std::to_string(::getpid()))).string();
  std::fflush(stderr);
  const int real = dup(STDERR_FILENO);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(real, 0);
  ASSERT_GE(file, 0);
  dup2(file, STDERR_FILENO);
  close(file);

  std::fputs("before\n", stderr);
  {
    MutedStandardError muted;
    std::fputs("library chatter\n", stderr);
    ASSERT_EQ(write(STDERR_FILENO, "raw chatter\n", 12), 12);
    {
      MutedStandardError again;  // nested: still muted, and unmuted only by the outer one
      std::fputs("nested chatter\n", stderr);
    }
    std::fputs("more chatter\n", stderr);
  }
  std::fputs("after\n", stderr);

  std::fflush(stderr);
  dup2(real, STDERR_FILENO);
  close(real);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(path);
  EXPECT_EQ(text.str(), "before\nafter\n");
}

}  // namespace
