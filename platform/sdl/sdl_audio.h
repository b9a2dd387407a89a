#pragma once
// SDL's audio subsystem, started on its own so that a broken audio driver never takes the
// window with it. The subsystem is one for the whole process, and so is the object that
// keeps what the program knows of it (TheSdlAudio); the free functions below are its calls.

class SdlAudio {
 public:
  // Starts SDL audio once; false when it cannot start (and it is not tried again).
  bool Start();
  // Says once in a run, on standard error, that the music is off for want of a sound device.
  void ReportNoDevice();
  // Shuts SDL audio down; the next Start tries afresh.
  void Stop();
  // See MarkSdlAudioUnused.
  void MarkUnused();
  void StopUnused();
  bool UnusedAndRunning() const;

 private:
  bool startFailed_ = false;
  bool noDeviceReported_ = false;
  bool unused_ = false;
};

SdlAudio& TheSdlAudio();

inline bool StartSdlAudio() { return TheSdlAudio().Start(); }
inline void ReportNoSoundDevice() { TheSdlAudio().ReportNoDevice(); }
inline void StopSdlAudio() { TheSdlAudio().Stop(); }

// No sound device opened: SDL's audio is of no use, but keeps a thread of its own waking ten
// times a second to look for new devices, and stopping it waits for that thread's next look.
// So it is only marked here; it stops at StopUnusedSdlAudio, which an idle wait calls (where
// those milliseconds keep nobody waiting), and is not stopped at all as the program ends.
// It is not started again (until StopSdlAudio).
inline void MarkSdlAudioUnused() { TheSdlAudio().MarkUnused(); }
inline void StopUnusedSdlAudio() { TheSdlAudio().StopUnused(); }
// Marked unused and still running.
inline bool SdlAudioUnusedAndRunning() { return TheSdlAudio().UnusedAndRunning(); }
