/*
 * Runs the voice driver loader against driver files made in a scratch directory and a port that
 * records calls instead of entering machine code. A test writes CT-VOICE.DRV, starts the loader
 * and, in most cases, ends the program through Halt, so that the exit hook runs too. The recorded
 * function numbers, the exit code and the state in VoiceDriver() then show what the loader did.
 * ExitProc is shared by the whole process, so it has to be set before each start.
 */
#include "sound/voice_driver_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ports/voice_driver_port.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

// Writes down the function numbers called, and answers function 3 with `initialiseResult`.
class RecordingVoiceDriver final : public VoiceDriverPort {
 public:
  uint16_t initialiseResult = 0;
  std::vector<int> functions;
  std::vector<const uint8_t*> entries;
  // Stays null until the loader passes the address of its status word.
  uint16_t* statusWord = nullptr;

  uint16_t Call(const uint8_t* entry, uint16_t function, uint16_t* status) override {
    functions.push_back(function);
    entries.push_back(entry);
    if (function == kVoiceSetStatusWord) statusWord = status;
    return function == kVoiceInitialise ? initialiseResult : 0;
  }
};

// A driver image of `size` bytes: a jump, then the signature, then filler.
std::vector<uint8_t> DriverImage(size_t size, const char* signature = "CT") {
  std::vector<uint8_t> image(size);
  // The filler never spells the signature by chance: bytes 3 and 4 would be 22 and 29.
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>(i * 7 + 1);
  // An image under 5 bytes has no room for both letters and keeps plain filler.
  if (size >= 5) image[3] = static_cast<uint8_t>(signature[0]), image[4] = static_cast<uint8_t>(signature[1]);
  return image;
}

void NoHook() {}

class VoiceDriverLoaderTest : public ::testing::Test {
 protected:
  // The harness puts the quiet port back at the end.
  void SetUp() override {
    UseVoiceDriverPort(driver);
    ExitProc = NoHook;  // the hook the loader must hand on to
  }

  // Runs the loader's start-up step, then the program's end; returns the exit code.
  int StartThenEnd() {
    StartVoiceDriverLoader();
    // A copy taken before Halt; driver.functions itself goes on growing, so at the end it holds
    // the start-up calls as well.
    callsAtStart = driver.functions;
    return ExitCodeOf([] { Halt(0); });
  }

  Harness h{Harness::Screen::Closed};
  ScratchDirectory folder;
  RecordingVoiceDriver driver;
  std::vector<int> callsAtStart;
};

// One row of the table: result is what LoadVoiceDriver returns, and callsAtEnd repeats
// callsAtStart before adding what the exit hook calls.
struct LoadCase {
  const char* name;
  std::function<void()> makeFiles;
  uint16_t initialiseResult;
  int result;
  std::vector<int> callsAtStart;
  std::vector<int> callsAtEnd;
  // Size of the loaded image in units of 16 bytes, rounded up: 100 bytes take 7, 4,097 take 257.
  int paragraphs;
};

TEST_F(VoiceDriverLoaderTest, TableOfCases) {
  auto file = [](const char* name, size_t size, const char* signature = "CT") {
    // Captures by value, because the inner function runs after the outer one has returned.
    return [=] { ScratchDirectory::Write(name, DriverImage(size, signature)); };
  };
  // Function 9 is expected at the end only where the load gave 0. A file with a wrong signature is
  // never called, yet its paragraphs are still counted; one of 65,536 bytes is refused with 5 and
  // counts none.
  const std::vector<LoadCase> cases = {
      {"no file", [] {}, 0, 4, {}, {}, 0},
      {"another file only", file("CT-VOICE.BAK", 100), 0, 4, {}, {}, 0},
      {"wrong signature", file("CT-VOICE.DRV", 100, "CX"), 0, 4, {}, {}, 7},
      {"too short for a signature", file("CT-VOICE.DRV", 4), 0, 4, {}, {}, 1},
      {"empty file", file("CT-VOICE.DRV", 0), 0, 4, {}, {}, 0},
      {"initialisation refused", file("CT-VOICE.DRV", 100), 1, 1, {3, 5}, {3, 5}, 7},
      {"driver's own code, low byte", file("CT-VOICE.DRV", 100), 0x0203, 3, {3, 5}, {3, 5}, 7},
      {"ready", file("CT-VOICE.DRV", 100), 0, 0, {3, 5}, {3, 5, 9}, 7},
      {"name in lower case", file("ct-voice.drv", 100), 0, 0, {3, 5}, {3, 5, 9}, 7},
      {"4,096 bytes", file("CT-VOICE.DRV", 4096), 0, 0, {3, 5}, {3, 5, 9}, 256},
      {"4,097 bytes", file("CT-VOICE.DRV", 4097), 0, 0, {3, 5}, {3, 5, 9}, 257},
      {"65,535 bytes", file("CT-VOICE.DRV", 65535), 0, 0, {3, 5}, {3, 5, 9}, 4096},
      {"65,536 bytes: not loaded", file("CT-VOICE.DRV", 65536), 0, 5, {}, {}, 0},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the current directory, which the folder member has made the scratch one; without
    // that member this would delete real files.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    c.makeFiles();
    // Assigned in place, so the port registered in SetUp remains the same object.
    driver = RecordingVoiceDriver{};
    driver.initialiseResult = c.initialiseResult;
    // The previous case's Halt used up the hook chain, so it is set again.
    ExitProc = NoHook;
    EXPECT_EQ(LoadVoiceDriver(), c.result);
    // Drops whatever the direct load called, leaving only the calls of the start-up step.
    driver.functions.clear();
    // A driver that fails to load does not stop the program: it still ends with code 0.
    EXPECT_EQ(StartThenEnd(), 0);
    EXPECT_EQ(callsAtStart, c.callsAtStart);
    EXPECT_EQ(driver.functions, c.callsAtEnd);
    // Read after the program's end, so the exit hook must leave both fields as the load set them.
    EXPECT_EQ(VoiceDriver().ready, c.result == 0);
    EXPECT_EQ(VoiceDriver().paragraphs, c.paragraphs);
  }
}

TEST_F(VoiceDriverLoaderTest, DriverIsEnteredAtItsImageWithTheStatusWord) {
  std::vector<uint8_t> image = DriverImage(300);
  ScratchDirectory::Write("CT-VOICE.DRV", image);
  StartVoiceDriverLoader();
  ASSERT_EQ(driver.functions, (std::vector<int>{3, 5}));
  const uint8_t* entry = VoiceDriver().entry;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(entry, entry + image.size()), image);
  // Both calls, 3 and 5, must enter at the start of the loaded image.
  EXPECT_EQ(driver.entries, (std::vector<const uint8_t*>{entry, entry}));
  // The driver gets the address of the loader's own word, not of a copy.
  EXPECT_EQ(driver.statusWord, &VoiceDriver().statusWord);
  EXPECT_EQ(VoiceDriver().statusWord, 0);
}

TEST_F(VoiceDriverLoaderTest, ExitHookHandsOnToThePreviousOne) {
  // Static, because a lambda with captures could not become the plain function pointer ExitProc
  // takes.
  static int previousRan;
  previousRan = 0;
  ExitProc = [] { ++previousRan; };
  StartVoiceDriverLoader();
  EXPECT_EQ(ExitProc, &ReleaseVoiceDriver);
  EXPECT_THROW(Halt(0), ProgramExit);
  EXPECT_EQ(previousRan, 1);
  // The loader's hook put the previous one back, and running that one emptied the chain.
  EXPECT_EQ(ExitProc, nullptr);
}

// A driver file that is found but cannot be read ends start-up with a run-time error; the
// exit hook runs and finds the driver not ready.
TEST_F(VoiceDriverLoaderTest, FileFoundButUnreadableIsARunTimeError) {
  struct Case {
    const char* name;
    std::function<bool()> make;  // false when this machine cannot make the case
    int code;
  };
  const std::vector<Case> cases = {
      {"a directory of that name", [] { return fs::create_directory("CT-VOICE.DRV"); }, 5},
      {"vanished before it was opened",
       [] {
         // A link to nothing: the directory lists the name, but opening it finds no file, hence
         // error 2.
         fs::create_symlink("gone", "CT-VOICE.DRV");
         return true;
       },
       2},
      {"a read that comes up short",  // the kernel gives its size as a page, its text is shorter
       [] {
         if (!fs::exists("/sys/devices/system/cpu/online")) return false;
         fs::create_symlink("/sys/devices/system/cpu/online", "ct-voice.drv");
         return true;
       },
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes a link itself and not its target, so the file under /sys is left alone.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    if (!c.make()) continue;
    driver = RecordingVoiceDriver{};
    static int previousRan;
    previousRan = 0;
    ExitProc = [] { ++previousRan; };
    testing::internal::CaptureStdout();
    // The run-time error leaves from within start-up, so the hook must already be in place for
    // previousRan to reach 1.
    const int code = ExitCodeOf(StartVoiceDriverLoader);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Runtime error " + std::to_string(c.code) + "\n");
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(previousRan, 1);  // the chain ran through the loader's hook
    EXPECT_FALSE(VoiceDriver().ready);
    // Neither start-up nor the exit hook may call a driver that was never loaded.
    EXPECT_TRUE(driver.functions.empty());
  }
}

}  // namespace
