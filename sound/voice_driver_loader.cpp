#include "sound/voice_driver_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "platform/voice_driver_port.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDriverFileName = "CT-VOICE.DRV";
constexpr uint8_t kNotFound = 4;
constexpr uint8_t kNoMemory = 5;
// Run-time errors of a file that was found but could not be opened or read in full.
constexpr int kFileVanished = 2;
constexpr int kAccessDenied = 5;
constexpr int kReadFault = 100;
// The read count is 16-bit: a bigger file would be cut, so it is not loaded at all.
constexpr off_t kLargestImage = 65535;

VoiceDriverState state;
// The image's block. The program never gives it back; a new load replaces it.
std::unique_ptr<uint8_t[]> image;

bool IsDriverFileName(const std::string& name) {
  if (name.size() != std::char_traits<char>::length(kDriverFileName)) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(name[i])) != kDriverFileName[i]) return false;
  return true;
}

// Any kind of directory entry counts, a directory included; the name is matched without
// regard to case, the exact name first, else the first match in name order.
bool FindDriverFile(std::string& found) {
  std::error_code error;
  found.clear();
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!IsDriverFileName(name)) continue;
    if (name == kDriverFileName) {
      found = name;
      return true;
    }
    if (found.empty() || name < found) found = name;
  }
  return !found.empty();
}

[[noreturn]] void FailOpening(int errorNumber) {
  RunError(errorNumber == ENOENT || errorNumber == ENOTDIR ? kFileVanished : kAccessDenied);
}

}  // namespace

const VoiceDriverState& VoiceDriver() { return state; }

void StartVoiceDriverLoader() {
  // A run starts with nothing loaded, so a run-time error while loading finds the driver
  // not ready.
  state = VoiceDriverState{};
  state.previousExitHook = ExitProc;
  ExitProc = ReleaseVoiceDriver;
  state.ready = LoadVoiceDriver() == 0;
}

uint8_t LoadVoiceDriver() {
  std::string name;
  if (!FindDriverFile(name)) return kNotFound;

  int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) FailOpening(errno);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    RunError(kAccessDenied);  // a directory, a device or a pipe of that name cannot be read as a file
  }
  const off_t size = info.st_size;

  image.reset();
  state.paragraphs = 0;
  if (size <= kLargestImage) {
    uint16_t paragraphs = static_cast<uint16_t>((size + 15) / 16);
    image.reset(new (std::nothrow) uint8_t[paragraphs * size_t{16}]);
    if (image) state.paragraphs = paragraphs;
  }
  state.entry = image.get();
  bool noMemory = image == nullptr;
  if (!noMemory) {
    ssize_t got = read(fd, image.get(), static_cast<size_t>(size));
    if (got != size) {
      close(fd);
      RunError(kReadFault);
    }
  }
  close(fd);
  if (noMemory) return kNoMemory;

  // The signature sits right after the jump at the entry.
  if (size < 5 || image[3] != 'C' || image[4] != 'T') return kNotFound;

  VoiceDriverPort& driver = ActiveVoiceDriverPort();
  uint16_t initialised = driver.Call(state.entry, kVoiceInitialise, nullptr);
  driver.Call(state.entry, kVoiceSetStatusWord, &state.statusWord);
  return static_cast<uint8_t>(initialised & 0xff);
}

void ReleaseVoiceDriver() {
  if (state.ready) ActiveVoiceDriverPort().Call(state.entry, kVoiceTerminate, nullptr);
  ExitProc = state.previousExitHook;
}
