// Checks what the program sent to SDL's disk audio driver against libxmp's own render of
// the tracks it should have played, in turn: each track from its start, equal byte for
// byte until the track stopped, silence before, between and after the tracks.
//
//   match_render <captured.raw> <rate> <minimum seconds> [module ...]
//
// The captured file is signed 16-bit stereo at the rate given. With no module, the whole
// capture must be silent.

#include <xmp.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<uint32_t>;  // one stereo frame of two 16-bit samples each

Frames ReadFrames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  Frames frames(bytes.size() / 4);
  for (size_t i = 0; i < frames.size(); ++i)
    frames[i] = uint32_t{static_cast<uint8_t>(bytes[4 * i])} |
                uint32_t{static_cast<uint8_t>(bytes[4 * i + 1])} << 8 |
                uint32_t{static_cast<uint8_t>(bytes[4 * i + 2])} << 16 |
                uint32_t{static_cast<uint8_t>(bytes[4 * i + 3])} << 24;
  return frames;
}

bool Render(const std::string& module, int rate, size_t count, Frames& frames) {
  xmp_context context = xmp_create_context();
  if (xmp_load_module(context, module.c_str()) != 0) return false;
  xmp_start_player(context, rate, 0);
  std::vector<int16_t> samples(count * 2);
  xmp_play_buffer(context, samples.data(), static_cast<int>(samples.size() * 2), 0);
  xmp_end_player(context);
  xmp_release_module(context);
  xmp_free_context(context);
  frames.resize(count);
  for (size_t i = 0; i < count; ++i)
    frames[i] = static_cast<uint16_t>(samples[2 * i]) |
                static_cast<uint32_t>(static_cast<uint16_t>(samples[2 * i + 1])) << 16;
  return true;
}

size_t SkipSilence(const Frames& frames, size_t at) {
  while (at < frames.size() && frames[at] == 0) ++at;
  return at;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: match_render <captured.raw> <rate> <minimum seconds> [module ...]\n");
    return 2;
  }
  Frames captured = ReadFrames(argv[1]);
  int rate = std::atoi(argv[2]);
  double minimum = std::atof(argv[3]);
  std::printf("captured %.2f s\n", double(captured.size()) / rate);
  size_t at = 0;
  bool ok = true;
  for (int m = 4; m < argc && ok; ++m) {
    at = SkipSilence(captured, at);
    Frames render;
    // Room for the render's own silence at its start as well.
    if (!Render(argv[m], rate, captured.size() - at + size_t(rate) * 2, render)) {
      std::printf("%s: libxmp cannot load it\n", argv[m]);
      return 1;
    }
    size_t from = SkipSilence(render, 0), start = at;
    while (at < captured.size() && from < render.size() && captured[at] == render[from]) ++at, ++from;
    double seconds = double(at - start) / rate;
    // Where the two part, the track has stopped: silence follows, or the capture ends.
    bool stopped = at == captured.size() || captured[at] == 0;
    std::printf("%s: %.2f s equal to libxmp's render from its start%s\n", argv[m], seconds,
                stopped ? ", then silence" : ", then something else");
    ok = stopped && seconds >= minimum;
  }
  if (ok && SkipSilence(captured, at) != captured.size()) {
    std::printf("sound after the last track, at %.2f s\n", double(SkipSilence(captured, at)) / rate);
    ok = false;
  }
  std::printf(ok ? "match\n" : "MISMATCH\n");
  return ok ? 0 : 1;
}
