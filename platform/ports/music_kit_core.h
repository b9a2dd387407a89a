#pragma once
// What every real music kit does alike, whatever plays the sound: a second start refused
// while a track plays, the module file read whole and bounds-checked, the refusal codes, and
// the choice of output. A backend (SDL audio with libxmp, the page's player) only makes a
// track of a module's bytes, starts it on the sound output and ends it.
//
// The output rule: the output asked for when detection found it; else the sound output when
// it is present; else the silent output, which always is. A sound output whose device will
// not open once is taken as missing until the outputs are forgotten (ForgetOutputs).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ports/music_kit.h"

class MusicKitCore : public MusicKit {
 public:
  void DetectOutputs() final;
  void StartModule(uint16_t& result, uint16_t device, uint16_t rate, uint16_t option, uint16_t endOfSongMode,
                   const std::string& fileName) final;
  void StopTrack() final;

  // The output the playing track goes to, or -1 when none plays.
  int Output() const { return output_; }

 protected:
  // Only the silent output until the next detection, and a sound device that failed is
  // tried again then. The track must have been stopped.
  void ForgetOutputs();

  // Reads the module file whole into `bytes`, at most kMaxModuleBytes; false when it cannot.
  // A kit whose player can fetch a file still on its way may take the name instead and leave
  // `bytes` empty.
  virtual bool ReadModule(const std::string& fileName, std::vector<uint8_t>& bytes);

 private:
  // Whether the sound output can play, asked at each detection until its device once failed.
  virtual bool SoundOutputWorks() = 0;
  // Makes the one track of a module's bytes, ready to start: 0, or kRefusedModule when the
  // player does not take them (nothing is kept then). May throw std::bad_alloc.
  virtual uint16_t LoadTrack(std::vector<uint8_t>& bytes, uint16_t rate, bool loops) = 0;
  // Starts the loaded track on the sound output; false when its device will not open, and
  // the track then plays to the silent output.
  virtual bool SoundTrack(uint16_t rate) = 0;
  // Ends the loaded track, sounding or silent, and gives back all it took.
  virtual void EndTrack(bool sounding) = 0;

  uint16_t ChooseOutput(uint16_t device) const;
  bool Present(uint16_t output) const { return (present_ >> output & 1u) != 0; }

  uint32_t present_ = 1u << kSilentOutput;
  bool soundOutputFailed_ = false;
  int output_ = -1;
};
