#pragma once
// SDL's audio subsystem, started on its own so that a broken audio driver never takes the
// window with it.

// Starts SDL audio once; false when it cannot start (and it is not tried again).
bool StartSdlAudio();
// Says once in a run, on standard error, that the music is off for want of a sound device.
void ReportNoSoundDevice();
// Shuts SDL audio down; the next StartSdlAudio tries afresh.
void StopSdlAudio();
