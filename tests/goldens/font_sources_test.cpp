// The stroked fonts are made at build time from Debian's Hershey font data. Were that data
// ever to change, every golden screen with text would fail with no word of why; this test
// names the changed file first.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// FNV-1a, 64 bits: enough to tell one version of a small text file from another.
uint64_t Fnv1a64(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3u;
  }
  return hash;
}

TEST(FontSources, AreTheHersheyDataTheGoldenScreensWereDrawnFrom) {
  struct Source {
    const char* file;
    size_t size;
    uint64_t hash;
  } sources[] = {
      // hershey-fonts-data 0.1-1.1
      {"futural.jhf", 3498, 0xd9c2fc07c1b3a28au},  // the small font
      {"timesr.jhf", 5656, 0x72303571a38a297au},   // the complex font
  };
  for (const Source& source : sources) {
    const std::string path = std::string(ALGORITMI_HERSHEY_DIR) + "/" + source.file;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << path << " (Debian's hershey-fonts-data)";
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(bytes.size() == source.size && Fnv1a64(bytes) == source.hash)
        << path << " is not the font data the golden screens were drawn from (" << bytes.size()
        << " bytes, FNV-1a 0x" << std::hex << Fnv1a64(bytes) << "; then " << std::dec << source.size
        << " bytes, 0x" << std::hex << source.hash << "): the fonts made from it change, so "
        << "the golden screens with text will differ. If the new shapes are right, run `make "
        << "goldens` and record the new size and hash here.";
  }
}

}  // namespace
