#pragma once
// The stand-in for the Sound Blaster voice driver: it initialises when the computer's
// sound output can be used.

#include "platform/ports/voice_driver_port.h"

VoiceDriverPort& SdlVoiceDriverPort();
