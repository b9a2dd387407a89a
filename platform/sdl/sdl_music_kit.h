#pragma once
// The real music kit: libxmp mixes the module on SDL's audio thread at the rate asked, and
// SDL converts to whatever the sound device takes.

#include "platform/ports/music_kit.h"

MusicKit& SdlMusicKit();

// The output the playing track goes to, or -1 when none plays.
int SdlMusicKitOutput();
// Stops the track, closes the sound device and SDL audio; the next detection starts them
// afresh (with whatever audio driver SDL is told to use by then).
void CloseSdlMusicKit();
