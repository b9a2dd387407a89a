#include "sound/voice_driver_loader.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/base/folder_entry.h"
#include "platform/base/regular_file.h"
#include "platform/ports/voice_driver_port.h"

namespace {

constexpr const char* kDriverFileName = "CT-VOICE.DRV";
constexpr uint8_t kNotFound = 4;
constexpr uint8_t kNoMemory = 5;
// Run-time errors of a file that was found but could not be opened or read in full.
constexpr int kFileVanished = 2;
constexpr int kAccessDenied = 5;
constexpr int kReadFault = 100;
// The read count is 16-bit: a bigger file would be cut, so it is not loaded at all.
constexpr size_t kLargestImage = 65535;

// The driver as loaded: what the rest of the program may read, and the block that holds
// the image, changed only together so that the entry always points into the block.
class LoadedDriver {
 public:
  const VoiceDriverState& State() const { return state_; }
  VoiceDriverState& State() { return state_; }

  // A new run: nothing loaded, nothing ready.
  void Reset() {
    state_ = VoiceDriverState{};
    image_.reset();
  }

  // Gives the image a block of whole paragraphs; false, with no block, when there is no
  // memory for it. The program never gives a block back; a new load replaces it.
  bool Take(const std::vector<uint8_t>& bytes) {
    image_.reset();
    state_.entry = nullptr;
    state_.paragraphs = 0;
    const uint16_t paragraphs = static_cast<uint16_t>((bytes.size() + 15) / 16);
    image_.reset(new (std::nothrow) uint8_t[paragraphs * size_t{16}]);
    if (!image_) return false;
    if (!bytes.empty()) std::memcpy(image_.get(), bytes.data(), bytes.size());
    state_.entry = image_.get();
    state_.paragraphs = paragraphs;
    return true;
  }

  // A file too large for one read leaves no block.
  void Drop() {
    image_.reset();
    state_.entry = nullptr;
    state_.paragraphs = 0;
  }

 private:
  VoiceDriverState state_;
  std::unique_ptr<uint8_t[]> image_;
};

LoadedDriver loaded;

}  // namespace

const VoiceDriverState& VoiceDriver() { return loaded.State(); }

void StartVoiceDriverLoader() {
  // A run starts with nothing loaded, so a run-time error while loading finds the driver
  // not ready.
  loaded.Reset();
  loaded.State().previousExitHook = ExitProc;
  ExitProc = ReleaseVoiceDriver;
  loaded.State().ready = LoadVoiceDriver() == 0;
}

uint8_t LoadVoiceDriver() {
  // Any kind of directory entry counts, a directory included.
  const std::string name = FolderEntryIgnoringCase(".", kDriverFileName);
  if (name.empty()) return kNotFound;

  std::vector<uint8_t> bytes;
  int openError = 0;
  switch (ReadWholeRegularFile(name, kLargestImage, bytes, openError)) {
    case FileReadOutcome::NotOpened:
      RunError(openError == ENOENT || openError == ENOTDIR ? kFileVanished : kAccessDenied);
    // A directory, a device or a pipe of that name cannot be read as a file.
    case FileReadOutcome::NotARegularFile: RunError(kAccessDenied);
    case FileReadOutcome::CutShort: RunError(kReadFault);
    case FileReadOutcome::TooLarge: loaded.Drop(); return kNoMemory;
    case FileReadOutcome::Read: break;
  }
  if (!loaded.Take(bytes)) return kNoMemory;

  // The signature sits right after the jump at the entry.
  if (bytes.size() < 5 || bytes[3] != 'C' || bytes[4] != 'T') return kNotFound;

  VoiceDriverState& state = loaded.State();
  VoiceDriverPort& driver = ActiveVoiceDriverPort();
  uint16_t initialised = driver.Call(state.entry, kVoiceInitialise, nullptr);
  driver.Call(state.entry, kVoiceSetStatusWord, &state.statusWord);
  return static_cast<uint8_t>(initialised & 0xff);
}

void ReleaseVoiceDriver() {
  const VoiceDriverState& state = loaded.State();
  if (state.ready) ActiveVoiceDriverPort().Call(state.entry, kVoiceTerminate, nullptr);
  ExitProc = state.previousExitHook;
}
