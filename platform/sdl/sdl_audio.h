#pragma once
// SDL's audio subsystem, started on its own so that a broken audio driver never takes the
// window with it.

// Starts SDL audio once; false when it cannot start (and it is not tried again).
bool StartSdlAudio();
// Says once in a run, on standard error, that the music is off for want of a sound device.
void ReportNoSoundDevice();
// Shuts SDL audio down; the next StartSdlAudio tries afresh.
void StopSdlAudio();

// No sound device opened: SDL's audio is of no use, but keeps a thread of its own waking ten
// times a second to look for new devices, and stopping it waits for that thread's next look.
// So it is only marked here; it stops at StopUnusedSdlAudio, which an idle wait calls (where
// those milliseconds keep nobody waiting), and is not stopped at all as the program ends.
// It is not started again (until StopSdlAudio).
void MarkSdlAudioUnused();
void StopUnusedSdlAudio();
// Marked unused and still running.
bool SdlAudioUnusedAndRunning();
