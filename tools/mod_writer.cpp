/*
 * Turns a ModModule into the bytes of a four-channel "M.K." module and back, and saves bytes to
 * disk. WriteMod and ReadMod walk the same layout: title, sample headers, song length and restart
 * byte, order table, tag, patterns, then the sample data in slot order. The number of patterns is
 * stored nowhere, so each side derives it from the highest entry in the order table, and the two
 * must keep agreeing on that.
 */
#include "tools/mod_writer.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr uint16_t kPeriods[kModNotes] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,  // C-1 to B-1
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,  // C-2 to B-2
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,  // C-3 to B-3
};
constexpr size_t kTitleBytes = 20, kSampleNameBytes = 22, kSampleHeaderBytes = 30;
constexpr size_t kOrderBytes = 128;
constexpr size_t kHeaderBytes = kTitleBytes + kModSampleSlots * kSampleHeaderBytes + 2 + kOrderBytes + 4;
constexpr size_t kPatternBytes = kModRows * kModChannels * 4;

// Text that fills the field gets no terminator, which is why GetText also stops at the width.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

void PutWord(std::vector<uint8_t>& out, uint16_t word) {
  out.push_back(static_cast<uint8_t>(word >> 8));
  out.push_back(static_cast<uint8_t>(word & 0xff));
}

std::string GetText(const uint8_t* p, size_t width) {
  size_t n = 0;
  while (n < width && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

uint16_t GetWord(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

}  // namespace

// The 0 for a note outside the table reads as "no note" in a cell.
uint16_t NotePeriod(int note) { return note >= 0 && note < kModNotes ? kPeriods[note] : 0; }

std::vector<uint8_t> WriteMod(const ModModule& module) {
  std::vector<uint8_t> out;
  PutText(out, module.title, kTitleBytes);
  for (const ModSample& sample : module.samples) {
    PutText(out, sample.name, kSampleNameBytes);
    // Lengths are stored in words of two bytes, and 131,070 bytes make 65,535 words, the most the
    // field holds. The data loop below needs the same cap and rounding: 7 bytes are stored as 3
    // words and 6 bytes follow.
    PutWord(out, static_cast<uint16_t>(std::min<size_t>(sample.data.size(), 131070) / 2));
    // Four bits of two's complement: -3 is stored as 13, and ReadMod takes 16 off again.
    out.push_back(static_cast<uint8_t>(sample.finetune & 0x0f));
    out.push_back(std::min<uint8_t>(sample.volume, 64));
    PutWord(out, sample.repeatStart);
    PutWord(out, sample.repeatLength);
  }
  size_t length = std::min<size_t>(module.order.size(), kOrderBytes);
  out.push_back(static_cast<uint8_t>(length));
  out.push_back(module.restart);
  int highest = 0;
  for (size_t i = 0; i < kOrderBytes; ++i) {
    uint8_t pattern = i < length ? module.order[i] : 0;
    highest = std::max<int>(highest, pattern);
    out.push_back(pattern);
  }
  PutText(out, "M.K.", 4);
  // Patterns the order list skips are written too, because its entries name patterns by position.
  // A number past the end of the list gets an empty pattern, so the sample data still starts where
  // a reader expects it.
  for (int p = 0; p <= highest; ++p) {
    ModPattern empty;
    const ModPattern& pattern =
        p < static_cast<int>(module.patterns.size()) ? module.patterns[static_cast<size_t>(p)] : empty;
    for (const auto& row : pattern.rows)
      for (const ModCell& cell : row) {
        // The sample number is split over the first and third bytes: sample 18 (0x12), period 428
        // (0x1AC), effect 15 and parameter 6 become 11 AC 2F 06.
        out.push_back(static_cast<uint8_t>((cell.sample & 0xf0) | (cell.period >> 8 & 0x0f)));
        out.push_back(static_cast<uint8_t>(cell.period & 0xff));
        out.push_back(static_cast<uint8_t>((cell.sample & 0x0f) << 4 | (cell.effect & 0x0f)));
        out.push_back(cell.parameter);
      }
  }
  for (const ModSample& sample : module.samples) {
    size_t bytes = std::min<size_t>(sample.data.size(), 131070) / 2 * 2;
    for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(sample.data[i]));
  }
  return out;
}

// Everything is built in a local result, so the caller's module is unchanged when this returns
// false.
bool ReadMod(const std::vector<uint8_t>& bytes, ModModule& module) {
  if (bytes.size() < kHeaderBytes) return false;
  const uint8_t* p = bytes.data();
  if (GetText(p + kHeaderBytes - 4, 4) != "M.K.") return false;
  ModModule result;
  result.title = GetText(p, kTitleBytes);
  std::array<size_t, kModSampleSlots> sampleBytes{};
  for (size_t s = 0; s < kModSampleSlots; ++s) {
    const uint8_t* h = p + kTitleBytes + s * kSampleHeaderBytes;
    ModSample& sample = result.samples[s];
    sample.name = GetText(h, kSampleNameBytes);
    sampleBytes[s] = size_t{GetWord(h + 22)} * 2;
    sample.finetune = static_cast<int8_t>((h[24] & 0x0f) >= 8 ? (h[24] & 0x0f) - 16 : (h[24] & 0x0f));
    sample.volume = h[25];
    sample.repeatStart = GetWord(h + 26);
    sample.repeatLength = GetWord(h + 28);
  }
  const uint8_t* song = p + kTitleBytes + kModSampleSlots * kSampleHeaderBytes;
  size_t length = song[0];
  if (length < 1 || length > kOrderBytes) return false;
  result.restart = song[1];
  int highest = 0;
  // Entries past the song's length count as well, since they can name stored patterns, and the
  // sample data begins after those.
  for (size_t i = 0; i < kOrderBytes; ++i) highest = std::max<int>(highest, song[2 + i]);
  result.order.assign(song + 2, song + 2 + length);
  size_t at = kHeaderBytes;
  if (bytes.size() < at + static_cast<size_t>(highest + 1) * kPatternBytes) return false;
  result.patterns.resize(static_cast<size_t>(highest + 1));
  for (ModPattern& pattern : result.patterns)
    for (auto& row : pattern.rows)
      for (ModCell& cell : row) {
        const uint8_t* c = p + at;
        cell.sample = static_cast<uint8_t>((c[0] & 0xf0) | c[2] >> 4);
        cell.period = static_cast<uint16_t>((c[0] & 0x0f) << 8 | c[1]);
        cell.effect = c[2] & 0x0f;
        cell.parameter = c[3];
        at += 4;
      }
  for (size_t s = 0; s < kModSampleSlots; ++s) {
    // The checks so far keep `at` within the bytes, so this unsigned subtraction cannot wrap.
    if (bytes.size() - at < sampleBytes[s]) return false;
    const auto* data = reinterpret_cast<const int8_t*>(p + at);
    result.samples[s].data.assign(data, data + sampleBytes[s]);
    at += sampleBytes[s];
  }
  module = std::move(result);
  return true;
}

// The folder must already exist; a file that cannot be opened gives false.
bool SaveFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}
