#pragma once
// Standard error sent to /dev/null while an object of this class lives, and back afterwards.
// The audio libraries below SDL write their own complaints there when no sound device works
// (ALSA's "Unknown PCM default" and the like), which read to a user as errors; the program
// says what it means in one line of its own instead.

class MutedStandardError {
 public:
  MutedStandardError();
  ~MutedStandardError();
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int saved_ = -1;  // the real standard error, or -1 when it could not be muted
};
