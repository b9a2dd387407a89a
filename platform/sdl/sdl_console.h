#pragma once
#include "platform/console/console.h"

// The real console: an SDL2 window, the keyboard of that window and the wall clock.
// Installs the program's own SIGINT and SIGTERM handling.
Console& SdlConsole();
