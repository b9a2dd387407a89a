#pragma once
// Writes and reads 4-channel ProTracker "M.K." modules: 31 samples of signed 8-bit data,
// patterns of 64 rows, an order list of up to 128 positions.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kModChannels = 4;
inline constexpr int kModRows = 64;
inline constexpr int kModSampleSlots = 31;
inline constexpr int kModNotes = 36;  // C-1 to B-3
// ProTracker's restart byte for "no restart position": players start again at the top.
inline constexpr uint8_t kModNoRestart = 127;
inline constexpr uint8_t kEffectSetSpeed = 0xF;

struct ModSample {
  std::string name;           // up to 22 characters
  std::vector<int8_t> data;   // an even number of bytes, at most 131,070
  int8_t finetune = 0;        // -8 to 7
  uint8_t volume = 64;        // 0 to 64
  uint16_t repeatStart = 0;   // in words
  uint16_t repeatLength = 1;  // in words; 1 means the sample does not loop
  bool operator==(const ModSample&) const = default;
};

struct ModCell {
  uint8_t sample = 0;   // 1 to 31; 0 keeps the channel's sample
  uint16_t period = 0;  // 0: no note
  uint8_t effect = 0;
  uint8_t parameter = 0;
  bool operator==(const ModCell&) const = default;
};

struct ModPattern {
  std::array<std::array<ModCell, kModChannels>, kModRows> rows{};
  bool operator==(const ModPattern&) const = default;
};

struct ModModule {
  std::string title;  // up to 20 characters
  std::array<ModSample, kModSampleSlots> samples{};
  std::vector<uint8_t> order;  // 1 to 128 pattern numbers
  uint8_t restart = kModNoRestart;
  std::vector<ModPattern> patterns;
  bool operator==(const ModModule&) const = default;
};

// The Amiga period of a note, 0 (C-1) to 35 (B-3), finetune 0.
uint16_t NotePeriod(int note);

// The module's bytes. Patterns past the highest one the order list names are not written.
std::vector<uint8_t> WriteMod(const ModModule& module);
// Parses an "M.K." module; false when the bytes are not one or are cut short.
bool ReadMod(const std::vector<uint8_t>& bytes, ModModule& module);

bool SaveFile(const std::string& path, const std::vector<uint8_t>& bytes);
