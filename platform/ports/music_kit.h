#pragma once
// The music player kit: plays a MOD module in the background on one of the computer's
// outputs while the program goes on. The real kit mixes with libxmp and plays through SDL
// audio; tests put a recording kit in its place. The program reaches it only through the
// background music (sound/background_music.h).

#include <cstddef>
#include <cstdint>
#include <string>

// Outputs are numbered 0 to 15.
inline constexpr uint16_t kSilentOutput = 0;  // always there; plays to nowhere
inline constexpr uint16_t kSoundOutput = 7;   // the computer's default sound output
inline constexpr uint16_t kOutputCount = 16;

// End-of-song mode: when the order list is finished, start again at its first position.
inline constexpr uint16_t kLoopFromStart = 4;

// StartModule's results other than 0, the same for every kit.
inline constexpr uint16_t kRefusedBusy = 1;    // a track already plays
inline constexpr uint16_t kRefusedFile = 2;    // missing, not a regular file, or unreadable
inline constexpr uint16_t kRefusedModule = 3;  // not a module the player takes
inline constexpr uint16_t kRefusedMemory = 8;

// Far above any MOD file; a bigger file is not taken for one.
inline constexpr size_t kMaxModuleBytes = 16 << 20;

class MusicKit {
 public:
  virtual ~MusicKit() = default;

  // The kit's start-up step, once at program start.
  virtual void Start() = 0;
  // Finds the outputs present; the silent output is always among them.
  virtual void DetectOutputs() = 0;
  // The scales of channels 1 to 4 applied to every note volume; 255 is full volume.
  virtual void SetChannelVolumes(uint8_t first, uint8_t second, uint8_t third, uint8_t fourth) = 0;
  // Reads the whole module file and starts it playing, then returns at once. Result 0 when
  // it plays; non-zero when a track already plays (that one goes on), when the file is
  // missing, unreadable or not a module, or when memory is short. A device that is not
  // present gives way to one that is, at worst the silent output.
  virtual void StartModule(uint16_t& result, uint16_t device, uint16_t rate, uint16_t option,
                           uint16_t endOfSongMode, const std::string& fileName) = 0;
  // Ends the track that plays and gives back what it took; nothing when none plays.
  virtual void StopTrack() = 0;
  // The music off (silence now and for every track started later) or on again.
  virtual void SetMuted(bool muted) = 0;
};

// The kit in force: until one is chosen, a kit that never plays.
MusicKit& ActiveMusicKit();
void UseMusicKit(MusicKit& kit);
// Back to the kit that never plays.
void UseNoMusicKit();
