#include "sound/voice_driver_loader.h"

// Nothing to load until the loader is built.
void StartVoiceDriverLoader() {}
