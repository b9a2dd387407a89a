#pragma once
// The music kit of the web page: the module's bytes go to the page's player (chiptune3,
// libopenmpt in an AudioWorklet), which starts sounding at the first key or click, since
// a browser lets a page make sound only after a gesture.

#include "platform/ports/music_kit.h"

MusicKit& WebMusicKit();
