// Renders a module with libxmp alone, the way a listener would hear it from the program:
// at 14422 Hz, signed 16-bit stereo, libxmp's default mixing, looping on for ever.
//
//   render_module <module> <seconds> <output.wav | output.raw> [rate]
//
// Prints the module's type, channels, length of one pass and the levels of the render.

#include <xmp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sample_synth.h"

namespace {

void PutLe(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_module <module> <seconds> <output.wav|output.raw> [rate]\n");
    return 2;
  }
  int rate = argc > 4 ? std::atoi(argv[4]) : 14422;
  double seconds = std::atof(argv[2]);
  std::string output = argv[3];
  xmp_context context = xmp_create_context();
  if (xmp_load_module(context, argv[1]) != 0) {
    std::fprintf(stderr, "render_module: %s is not a module libxmp plays\n", argv[1]);
    return 1;
  }
  xmp_start_player(context, rate, 0);
  xmp_module_info info;
  xmp_get_module_info(context, &info);
  xmp_frame_info frame;
  xmp_get_frame_info(context, &frame);
  std::printf("type \"%s\", %d channels, one pass %.2f s\n", info.mod->type, info.mod->chn,
              frame.total_time / 1000.0);

  size_t frames = static_cast<size_t>(seconds * rate);
  std::vector<int16_t> samples(frames * 2);
  xmp_play_buffer(context, samples.data(), static_cast<int>(samples.size() * 2), 0);
  xmp_end_player(context);
  xmp_release_module(context);
  xmp_free_context(context);

  Levels levels = MeasureLevels(samples.data(), samples.size());
  std::printf("peak %.3f (%.1f dBFS), RMS %.3f (%.1f dBFS), %ld samples at full scale\n", levels.peak,
              20 * std::log10(levels.peak + 1e-12), levels.rms, 20 * std::log10(levels.rms + 1e-12),
              levels.clipped);

  std::ofstream out(output, std::ios::binary);
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  if (output.size() > 4 && output.substr(output.size() - 4) == ".wav") {
    out.write("RIFF", 4), PutLe(out, 36 + dataBytes, 4), out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4), PutLe(out, 1, 2), PutLe(out, 2, 2), PutLe(out, static_cast<uint32_t>(rate), 4),
        PutLe(out, static_cast<uint32_t>(rate) * 4, 4);
    PutLe(out, 4, 2), PutLe(out, 16, 2), out.write("data", 4), PutLe(out, dataBytes, 4);
  }
  for (int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
  return out ? 0 : 1;
}
