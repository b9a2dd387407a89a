/*
 * Takes one track at a time from file to output: read, load, choose an output, start, and later
 * end. output_ is the state that StartModule and StopTrack share, negative while nothing plays,
 * and it is set only once no step can refuse any more. present_ holds one bit for each output
 * found.
 */
#include "platform/ports/music_kit_core.h"

#include <new>

#include "platform/base/regular_file.h"

void MusicKitCore::DetectOutputs() {
  present_ = 1u << kSilentOutput;
  if (!soundOutputFailed_ && SoundOutputWorks()) present_ |= 1u << kSoundOutput;
}

void MusicKitCore::StartModule(uint16_t& result, uint16_t device, uint16_t rate, uint16_t,
                               uint16_t endOfSongMode, const std::string& fileName) {
  if (output_ >= 0) {
    result = kRefusedBusy;  // the playing track goes on
    return;
  }
  try {
    std::vector<uint8_t> bytes;
    if (!ReadModule(fileName, bytes)) {
      result = kRefusedFile;
      return;
    }
    if (const uint16_t refused = LoadTrack(bytes, rate, endOfSongMode == kLoopFromStart); refused != 0) {
      result = refused;
      return;
    }
  } catch (const std::bad_alloc&) {
    result = kRefusedMemory;
    return;
  }
  uint16_t output = ChooseOutput(device);
  // A device that will not open does not fail the start: the loaded track goes on silently, and
  // the flag keeps DetectOutputs from asking again.
  if (output == kSoundOutput && !SoundTrack(rate)) {
    soundOutputFailed_ = true;
    present_ &= ~(1u << kSoundOutput);
    output = kSilentOutput;
  }
  output_ = output;
  result = 0;
}

void MusicKitCore::StopTrack() {
  if (output_ < 0) return;
  EndTrack(output_ == kSoundOutput);
  output_ = -1;
}

void MusicKitCore::ForgetOutputs() {
  present_ = 1u << kSilentOutput;
  soundOutputFailed_ = false;
}

bool MusicKitCore::ReadModule(const std::string& fileName, std::vector<uint8_t>& bytes) {
  return ReadRegularFile(fileName, kMaxModuleBytes, bytes);
}

uint16_t MusicKitCore::ChooseOutput(uint16_t device) const {
  // The bound is tested before Present shifts by `device`, as a shift of 32 or more is undefined.
  if (device < kOutputCount && Present(device)) return device;
  return Present(kSoundOutput) ? kSoundOutput : kSilentOutput;
}
